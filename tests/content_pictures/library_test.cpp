// The built picture library: a whole build passes its checker, and the checker reports each kind of fault in
// a library made by hand.
//
// Set ZERBIN_PICTURES_DUMP=DIR to have the build test write every picture of the built library as DIR/Sxxx.png
// (and DIR/sheet.png, the contact sheet) for looking at them. Long strips are written wrapped into rows of
// whole frames, so image viewers with a width limit open them.

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "content/cursor_file.h"
#include "content/cursor_writer.h"
#include "content/pe_resource_writer.h"
#include "content/picture_library.h"
#include "pictures/jpeg_encoder.h"
#include "pictures/pictures.h"
#include "pictures_test_util.h"

namespace zc {
namespace {

namespace fs = std::filesystem;
using pictures::Manifest;

// Lays a strip out in rows no wider than 4000 pixels without cutting a frame. Ten frames of 600
// pixels give 4000 / 600 = 6 in a row and two rows, an image 3600 wide.
QImage wrapped(const QImage& strip, const pictures::PictureSpec& spec) {
    // The outer maximum keeps at least one frame in a row even when a single frame is wider than
    // 4000, which would otherwise give 0 and a division by zero below.
    const int perRow = std::max(1, std::min(spec.frames, 4000 / spec.frameWidth));
    if (perRow >= spec.frames) return strip;
    // Rounds up, so that a last row which is not full still gets its space: (10 + 5) / 6 = 2.
    const int rows = (spec.frames + perRow - 1) / perRow;
    QImage out(perRow * spec.frameWidth, rows * spec.frameHeight, QImage::Format_RGB32);
    // A new QImage has undefined content, and the empty places after the last frame are never
    // painted over.
    out.fill(Qt::black);
    QPainter p(&out);
    for (int k = 0; k < spec.frames; ++k)
        p.drawImage(QPoint((k % perRow) * spec.frameWidth, (k / perRow) * spec.frameHeight),
                    pictures::testing::frame(strip, spec, k));
    return out;
}

// One line for each problem, in the order of the list. The tests print it when they fail and also
// search it for expected messages.
std::string joined(const Problems& problems) {
    std::string out;
    for (const Problem& p : problems) out += p.file + ": " + p.message + "\n";
    return out;
}

// Builds into a temporary directory, runs the checker over the result, then reads the files back.
// Reading back tests what was written to disk instead of what the build held in memory.
TEST(PictureLibraryBuild, BuildsEveryPictureAtItsSizeAndChecksClean) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    BuildContext c;
    c.out = tmp.path().toStdString();
    c.data = c.out / "Data";
    c.sources = pictures::testing::sourceContent();
    c.fonts = pictures::testing::fontsDir();
    c.scratch = c.out / ".scratch";
    c.jobs = 4;
    // Made before the build starts, so that the library's directory exists when it is written.
    fs::create_directories(c.data);
    buildPictures(c);

    Problems problems;
    checkPictures(c.out, problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);

    const content::PictureLibrary library = content::PictureLibrary::fromFile(c.data / "496.dat");
    // The count covers the whole library, so adding or removing a picture means changing this
    // number as well.
    EXPECT_EQ(library.names().size(), 143u);
    const content::CursorImage pointer = content::readCursorFile(c.out / "Zerbin.cur");
    EXPECT_EQ(pointer.image.size(), QSize(32, 32));
    EXPECT_EQ(pointer.hotspot, QPoint(1, 1));
    EXPECT_GT(qAlpha(pointer.image.pixel(pointer.hotspot)), 0) << "the hotspot is the arrow's tip";
    // A point away from the arrow has to be fully transparent. Together with the visible hotspot
    // this shows that the cursor's transparency survived the writing.
    EXPECT_EQ(qAlpha(pointer.image.pixel(30, 4)), 0);

    // Has to happen inside the test, because the temporary directory with the built library is
    // removed when the test ends.
    if (const QString dump = qEnvironmentVariable("ZERBIN_PICTURES_DUMP"); !dump.isEmpty()) {
        QDir().mkpath(dump);
        for (const pictures::PictureSpec& spec : pictures::testing::sourceManifest().pictures())
            wrapped(library.picture(spec.name.toStdString()), spec).save(dump + QLatin1Char('/') + spec.name + QStringLiteral(".png"));
        contactSheet(c.out).save(dump + QStringLiteral("/sheet.png"));
    }
}

// A hand-made title with three pictures in its manifest; `pictures` says what the library holds.
struct SmallTitle {
    // Each SmallTitle has its own directory, deleted along with it, so the cases cannot see each
    // other's files.
    QTemporaryDir dir;
    // Width is the frame width times the number of frames: S002 has two frames of 20 and is 40
    // wide. The tests below rely on these sizes for the messages they expect.
    Manifest manifest = Manifest::parse(
        "name\tscreen\trole\twidth\theight\tframe_width\tframe_height\tframes\tnote\n"
        "S001\tTMainForm\tpanorama\t64\t16\t64\t16\t1\t\n"
        "S002\tTZerbinForm\tnames\t40\t10\t20\t10\t2\t\n"
        "S003\tTZerbinForm\tgo\t30\t10\t15\t10\t2\t\n");
    fs::path root() const { return dir.path().toStdString(); }

    // Sizes are taken as given and not compared with the manifest, which is how the tests make
    // wrong libraries. The two flags leave out 0.jpg or the cursor.
    void write(const std::vector<std::pair<QString, QSize>>& pictures, bool withTemplate = true, bool withPointer = true) {
        fs::create_directories(root() / "Data");
        content::PeResourceWriter writer;
        for (const auto& [name, size] : pictures) {
            QImage img(size, QImage::Format_RGB32);
            // One flat colour is enough, since these tests are about names, sizes and files, not
            // about what a picture shows.
            img.fill(QColor(40, 80, 120));
            writer.addJpeg(name, pictures::encodeJpeg(img));
        }
        writer.write(root() / "Data" / "496.dat");
        if (withTemplate) {
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::black);
            QFile f(QString::fromStdString((root() / "0.jpg").string()));
            // A failed assertion leaves only this function, not the calling test, which then goes
            // on with an incomplete title.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(pictures::encodeJpeg(img));
        }
        if (withPointer) {
            QImage arrow(16, 16, QImage::Format_ARGB32);
            arrow.fill(Qt::white);
            content::CursorWriter::writeFile(root() / "Zerbin.cur", arrow, QPoint(0, 0));
        }
    }
    // Starts with an empty list and reads the files anew on each call, so a test can damage a file
    // after write and then check.
    Problems check() const {
        Problems problems;
        checkPictures(root(), manifest, problems);
        return problems;
    }
};

TEST(PictureLibraryCheck, ACompleteSmallTitleIsClean) {
    SmallTitle t;
    t.write({{"S001", {64, 16}}, {"S002", {40, 10}}, {"S003", {30, 10}}});
    EXPECT_TRUE(t.check().empty()) << joined(t.check());
}

TEST(PictureLibraryCheck, MissingAndWrongSizedPicturesAreReportedByName) {
    SmallTitle t;
    // Three faults at once: S001 is a pixel too high, S002 is absent, and S003 is a pixel too
    // wide.
    t.write({{"S001", {64, 17}}, {"S003", {31, 10}}});
    const Problems problems = t.check();
    // One problem for each picture, although S003 breaks two rules: its wrong size and its broken
    // frame count, 31 not being a multiple of 15, share one message.
    ASSERT_EQ(problems.size(), 3u) << joined(problems);
    const std::string all = joined(problems);
    for (const Problem& p : problems) EXPECT_EQ(p.file, "Data/496.dat");
    EXPECT_NE(all.find("S001 is 64x17, expected 64x16"), std::string::npos) << all;
    EXPECT_NE(all.find("S002 (names) is missing"), std::string::npos) << all;
    EXPECT_NE(all.find("S003 is 31x10, expected 30x10 (2 frames of 15x10); not a whole number of frames"), std::string::npos) << all;
}

TEST(PictureLibraryCheck, DamagedOrMissingFilesAreReported) {
    {
        SmallTitle t;
        t.write({{"S001", {64, 16}}, {"S002", {40, 10}}, {"S003", {30, 10}}}, false, false);
        const Problems problems = t.check();
        // Stops the test when the count is wrong, because the lines below index into the list.
        // They also fix the order, 0.jpg before the cursor.
        ASSERT_EQ(problems.size(), 2u) << joined(problems);
        EXPECT_EQ(problems[0].file, "0.jpg");
        EXPECT_EQ(problems[1].file, "Zerbin.cur");
    }
    {
        SmallTitle t;
        t.write({{"S001", {64, 16}}, {"S002", {40, 10}}, {"S003", {30, 10}}});
        QFile f(QString::fromStdString((t.root() / "Data" / "496.dat").string()));
        ASSERT_TRUE(f.resize(200));  // cut through the headers
        const Problems problems = t.check();
        // An unreadable library is reported once as a file, not as three missing pictures.
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        EXPECT_EQ(problems[0].file, "Data/496.dat");
    }
    {
        SmallTitle t;
        // Not even the Data directory exists here, and the checker must still return its list. The
        // library comes first in it.
        const Problems problems = t.check();  // nothing written at all
        ASSERT_EQ(problems.size(), 3u) << joined(problems);
        EXPECT_EQ(problems[0].file, "Data/496.dat");
    }
}

}  // namespace
}  // namespace zc
