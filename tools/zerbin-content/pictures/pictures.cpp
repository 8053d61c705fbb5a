/*
 * Builds a title's picture files from the manifest and the recipes, checks those files in a
 * finished title, and lays a title's library out on one sheet. A build loads the fonts, draws and
 * encodes the pictures on several threads into one slot per manifest row, then writes the files
 * from the calling thread. The checker reads the same files back and turns content errors into
 * entries of the problem list, so one bad file does not hide the next. The contact sheet takes its
 * names from the library itself and uses the built-in manifest only to recognise strips.
 */
#include "pictures/pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "content/content_error.h"
#include "content/cursor_file.h"
#include "content/cursor_writer.h"
#include "content/jpeg_decoder.h"
#include "content/line_file.h"
#include "content/pe_resource_writer.h"
#include "content/picture_library.h"
#include "pictures/control_captions.h"
#include "pictures/jpeg_encoder.h"
#include "pictures/manifest.h"
#include "pictures/recipes.h"
#include "pictures/theme.h"

namespace zc {

using namespace pictures;

namespace {

constexpr const char* kLibraryFile = "Data/496.dat";
constexpr int kJpegQuality = 88;

// Runs job(i) for i in 0..count-1 on `jobs` threads; the first exception is rethrown after all have stopped.
template <typename Job>
void parallelFor(int count, int jobs, Job job) {
    // Threads take the next index from this shared counter, so a slow job holds up only its own
    // thread. After a failure the others finish the job in hand and start no more.
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto worker = [&] {
        for (int i = next++; i < count && !failed; i = next++) {
            try {
                job(i);
            } catch (...) {
                // Only the first exception is kept. None may leave the worker, because an
                // exception escaping a std::thread function ends the program.
                std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too, so n − 1 threads are started: jobs = 8 for 3 items gives n = 3
    // and two extra threads. An empty range gives n = 1, and the worker returns at once.
    const int n = std::clamp(jobs, 1, std::max(1, count));
    for (int t = 1; t < n; ++t) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    // Read without the mutex, since the joins above have ended every thread that could write it.
    if (error) std::rethrow_exception(error);
}

// The title pointer: an arrow with a gold outline over night blue, its tip (the hotspot) at the top left.
QImage drawPointer() {
    QImage img(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 22);
    arrow.lineTo(6.5, 17);
    arrow.lineTo(10.5, 26);
    arrow.lineTo(14, 24.5);
    arrow.lineTo(10, 15.5);
    arrow.lineTo(17, 15.5);
    arrow.closeSubpath();
    p.fillPath(arrow.translated(1.2, 1.2), QColor(0, 0, 0, 90));  // a faint shadow to lift it off light pictures
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0, QColor(palette::deepTeal).lighter(120));
    g.setColorAt(1, QColor(palette::nightBlue));
    p.fillPath(arrow, g);
    p.strokePath(arrow, QPen(QColor(palette::gold), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    return img;
}

// The JPEG template: only its format is ever used, but it is a proper picture of the title's look.
QImage drawTemplate() {
    QImage img(800, 600, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), Section::Shell, "0.jpg");
    paintStar(p, QPointF(400, 300), 90, QColor(), QColor(palette::gold), 2.0);
    paintStar(p, QPointF(400, 300), 70, QColor(), QColor(palette::gold), 1.0);
    return img;
}

void writeFile(const std::filesystem::path& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path.string()));
    // A short write counts as a failure, just like a file that cannot be opened.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void buildPictures(const BuildContext& context) {
    QElapsedTimer clock;
    clock.start();
    // Fonts come before any drawing, because recipes paint captions into their pictures.
    loadFonts(context.fonts);
    const Manifest manifest = Manifest::fromSources(context.sources);
    const RecipeRegistry& registry = RecipeRegistry::instance();
    if (!registry.duplicates().isEmpty())
        throw std::runtime_error("pictures with more than one recipe: " + registry.duplicates().join(QStringLiteral(", ")).toStdString());

    const auto& specs = manifest.pictures();
    PictureSet set(manifest, registry);
    // Sized up front so that each job writes only its own element and needs no lock. It also keeps
    // the library in manifest order, whichever thread finishes first.
    std::vector<QByteArray> jpegs(specs.size());
    // A recipe may ask the set for another picture, which is then drawn on the spot or awaited if
    // another thread has begun it. That picture's own job reuses the result.
    parallelFor(int(specs.size()), context.jobs, [&](int i) {
        jpegs[std::size_t(i)] = encodeJpeg(set.picture(specs[std::size_t(i)].name), kJpegQuality);
    });

    content::PeResourceWriter writer;
    qint64 total = 0;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        writer.addJpeg(specs[i].name, jpegs[i]);
        total += jpegs[i].size();
    }
    writer.write(context.out / kLibraryFile);
    writeFile(context.out / "0.jpg", encodeJpeg(drawTemplate(), kJpegQuality));
    // The hotspot must stay equal to the first point of the path in drawPointer.
    content::CursorWriter::writeFile(context.out / "Zerbin.cur", drawPointer(), QPoint(1, 1));
    pictures::writeControlCaptions(context.out / pictures::kCaptionsFile);
    std::printf("zerbin-content: %zu pictures (%.1f MB of JPEG) in %.1f s\n", specs.size(), double(total) / 1e6,
                double(clock.elapsed()) / 1000.0);
    std::fflush(stdout);
}

void checkPictures(const std::filesystem::path& title, const pictures::Manifest& manifest, Problems& problems) {
    auto report = [&](const std::string& file, const QString& message) { problems.push_back({file, 0, message.toStdString()}); };
    try {
        // A ContentError from here skips the whole loop, so an unreadable library is one problem
        // and not one for each picture.
        const content::PictureLibrary library = content::PictureLibrary::fromFile(title / kLibraryFile);
        for (const PictureSpec& spec : manifest.pictures()) {
            const std::string name = spec.name.toStdString();
            if (!library.contains(name)) {
                report(kLibraryFile, QStringLiteral("picture %1 (%2) is missing").arg(spec.name, spec.role));
                continue;
            }
            // The size from the header first: a picture of the wrong size is not decoded at all (it may be a
            // small file that decodes to hundreds of megabytes).
            QSize img;
            try {
                img = content::jpegSize(library.bytes(name), "picture " + name + " of " + library.origin());
                if (img == QSize(spec.width, spec.height)) {
                    // Decoded only to see whether it throws; the image itself is dropped.
                    library.picture(name);
                    continue;
                }
            } catch (const content::ContentError& e) {
                report(kLibraryFile, QString::fromStdString(e.what()));
                continue;
            }
            // Reached only when the header could be read and gives the wrong size.
            QString expected = QStringLiteral("%1x%2").arg(spec.width).arg(spec.height);
            if (spec.isStrip())
                expected += QStringLiteral(" (%1 frames of %2x%3)").arg(spec.frames).arg(spec.frameWidth).arg(spec.frameHeight);
            QString message = QStringLiteral("picture %1 is %2x%3, expected %4").arg(spec.name).arg(img.width()).arg(img.height()).arg(expected);
            // With frames 50 wide, a strip 180 wide leaves 30 over and gets this addition; one 150
            // wide is merely three frames long and does not.
            if (spec.isStrip() && img.width() % spec.frameWidth != 0) message += QStringLiteral("; not a whole number of frames");
            report(kLibraryFile, message);
        }
    } catch (const content::ContentError& e) {
        report(kLibraryFile, QString::fromStdString(e.what()));
    }
    // The JPEG template and the title pointer are read at start-up.
    const std::string templateProblem = fileProblem(title / "0.jpg");
    // An empty string means that the file has no problem; only then is it worth decoding.
    if (!templateProblem.empty()) {
        report("0.jpg", QString::fromStdString("the JPEG template " + templateProblem));
    } else {
        try {
            const std::string bytes = content::readFileBytes(title / "0.jpg");
            content::decodeJpeg(QByteArray(bytes.data(), qsizetype(bytes.size())), "0.jpg");
        } catch (const content::ContentError& e) {
            report("0.jpg", QString::fromStdString(e.what()));
        }
    }
    try {
        content::readCursorFile(title / "Zerbin.cur");
    } catch (const content::ContentError& e) {
        report("Zerbin.cur", QString::fromStdString(e.what()));
    }
}

void checkPictures(const std::filesystem::path& title, Problems& problems) {
    checkPictures(title, pictures::builtInManifest(), problems);
}

QImage contactSheet(const std::filesystem::path& title) {
    // Not guarded here: an unreadable library ends the call with its exception, while a single bad
    // picture is caught in the loop and only marked in its caption.
    const content::PictureLibrary library = content::PictureLibrary::fromFile(title / kLibraryFile);
    try {
        loadFonts(title);  // the title carries TAHOMA.TTF; without it the labels use the default font
    } catch (const std::exception&) {
    }
    constexpr int kCellW = 240, kCellH = 210, kLabelH = 30, kColumns = 8, kPad = 8;
    const std::vector<std::string> names = library.names();
    // Rounds up: 143 names need (143 + 7) / 8 = 18 rows. An empty library still gets a sheet one
    // row high.
    const int rows = (int(names.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellW, std::max(1, rows) * kCellH, QImage::Format_RGB32);
    sheet.fill(QColor(0x20, 0x22, 0x26));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont label(QStringLiteral("Tahoma"));
    label.setPixelSize(12);
    p.setFont(label);
    for (int i = 0; i < int(names.size()); ++i) {
        const QRect cell((i % kColumns) * kCellW, (i / kColumns) * kCellH, kCellW, kCellH);
        // The picture space is 240 − 16 = 224 by 210 − 8 − 30 = 172 pixels. An 800×600 picture is
        // scaled by min(224/800, 172/600) = 0.28 to 224×168.
        const QRect area = cell.adjusted(kPad, kPad, -kPad, -kLabelH);
        QString caption = QString::fromStdString(names[i]);
        try {
            const QImage img = library.picture(names[i]);
            caption += QStringLiteral("  %1x%2").arg(img.width()).arg(img.height());
            const PictureSpec* spec = builtInManifest().find(QString::fromStdString(names[i]));
            if (spec && spec->isStrip()) caption += QStringLiteral("  %1 frames").arg(spec->frames);
            // Scale to the cell width; a strip that would be too thin is wrapped into rows at frame edges.
            const double scale = std::min(double(area.width()) / img.width(), double(area.height()) / img.height());
            // A name that the built-in manifest does not list has no spec and is shown as a plain
            // picture.
            const int frameW = spec && spec->isStrip() ? spec->frameWidth : img.width();
            if (spec && spec->isStrip() && img.height() * scale < 24) {
                // Wrap the frames into the number of rows that shows them largest.
                int bestRows = 1;
                double s = 0;
                // For 21 frames of 48×48, three rows of 7 fit at 0.67, four rows of 6 at 0.78 and
                // five rows of 5 at 0.65, so four rows win. The factor 1.1 leaves a gap of a tenth
                // of the frame height between rows.
                for (int r = 1; r <= spec->frames; ++r) {
                    const int perRow = (spec->frames + r - 1) / r;
                    const double fit = std::min(double(area.width()) / (perRow * frameW), double(area.height()) / (r * img.height() * 1.1));
                    // Strictly greater, so the smaller number of rows wins a tie.
                    if (fit > s) {
                        s = fit;
                        bestRows = r;
                    }
                }
                const int perRow = (spec->frames + bestRows - 1) / bestRows;
                for (int r = 0; r < bestRows; ++r) {
                    const int first = r * perRow;
                    const int count = std::min(perRow, spec->frames - first);
                    // Rounding perRow up can use up the frames early: 5 frames in 4 rows give 2, 2
                    // and 1, and the fourth row would start at frame 6.
                    if (count <= 0) break;
                    const QRect src(first * frameW, 0, count * frameW, img.height());
                    const QRectF dst(area.left(), area.top() + r * img.height() * s * 1.1, count * frameW * s, img.height() * s);
                    p.drawImage(dst, img, src);
                }
            } else {
                const QSizeF size(img.width() * scale, img.height() * scale);
                const QRectF dst(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                                 size.width(), size.height());
                p.drawImage(dst, img);
            }
        } catch (const content::ContentError& e) {
            // The size is appended only after a successful decode, so here the caption still holds
            // just the name.
            caption += QStringLiteral("  cannot be decoded");
        }
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawText(cell.adjusted(kPad, kCellH - kLabelH, -kPad, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.setPen(QColor(0x40, 0x44, 0x4A));
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height;
        // the −1 keeps the frame inside its cell.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    return sheet;
}

}  // namespace zc
