// The picture manifest: the real one covers every picture with the sizes the screens cut them at, and a
// malformed one is refused with the line at fault.

#include <gtest/gtest.h>

#include <string>

#include "pictures/manifest.h"
#include "pictures_test_util.h"

namespace zc::pictures {
namespace {

using testing::sourceManifest;

// The size is asserted first because the loop indexes up to 142, which would run past the end of a
// shorter list. The expected name is i + 1 padded with zeros to three digits: i = 0 gives S001 and
// i = 142 gives S143, so a missing, repeated or misplaced row fails at its position.
TEST(PictureManifest, ListsEveryPictureOnceInOrder) {
    const auto& pictures = sourceManifest().pictures();
    ASSERT_EQ(pictures.size(), 143u);
    for (int i = 0; i < 143; ++i) EXPECT_EQ(pictures[std::size_t(i)].name, QStringLiteral("S%1").arg(i + 1, 3, 10, QLatin1Char('0')));
}

// Frames lie side by side in one row, so the strip's width must divide evenly into them: 2 frames
// of 35 pixels need a width of 70. A remainder would make the cuts drift off the drawn frames.
TEST(PictureManifest, StripsAreWholeFrames) {
    for (const PictureSpec& p : sourceManifest().pictures()) {
        SCOPED_TRACE(p.name.toStdString());
        EXPECT_EQ(p.width, p.frames * p.frameWidth);
        EXPECT_EQ(p.height, p.frameHeight);
        EXPECT_FALSE(p.role.isEmpty());
        EXPECT_FALSE(p.screen.isEmpty());
    }
}

// Rows are compared by position, so the copy must keep the order of the source too. The sizes are
// asserted equal before b is indexed with a's indices.
TEST(PictureManifest, BuiltInCopyMatchesTheSource) {
    const auto& a = sourceManifest().pictures();
    const auto& b = builtInManifest().pictures();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].width, b[i].width);
        EXPECT_EQ(a[i].frames, b[i].frames);
    }
}

// Frame sizes and the frames the screens use, as the screens cut the strips.
TEST(PictureManifest, SizesAreThoseTheScreensUse) {
    struct Case {
        const char* name;
        int frameWidth, frameHeight, minFrames;
    };
    // The frame size must match exactly, while the frame count is a lower bound: a strip may grow,
    // but must reach the highest frame in use. S141 needs 81 frames, for instance, because its
    // last section ends at index 80.
    const Case cases[] = {
        {"S001", 6163, 400, 1}, {"S009", 22, 22, 31},   {"S137", 40, 40, 22},  {"S138", 38, 39, 22},
        {"S139", 38, 39, 22},   {"S140", 28, 42, 8},    {"S141", 198, 196, 81}, {"S098", 800, 600, 1},
        {"S097", 800, 600, 1},  {"S096", 552, 353, 1},  {"S045", 151, 35, 2},  {"S046", 97, 28, 4},
        {"S040", 259, 84, 7},   {"S093", 800, 600, 1},  {"S041", 30, 30, 1},   {"S042", 316, 180, 10},
        {"S099", 800, 600, 1},  {"S055", 800, 600, 1},  {"S008", 131, 34, 121}, {"S060", 800, 600, 1},
        {"S020", 140, 39, 12},  {"S039", 36, 36, 2},    {"S067", 800, 600, 1},  {"S015", 228, 36, 18},
        {"S094", 800, 600, 1},  {"S095", 731, 1278, 1}, {"S043", 25, 25, 2},   {"S044", 179, 45, 27},
        {"S004", 85, 29, 12},   {"S013", 73, 73, 15},   {"S033", 48, 48, 36},  {"S123", 299, 173, 1},
        {"S101", 400, 400, 1},  {"S087", 600, 450, 1},  {"S085", 622, 495, 1}, {"S126", 200, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureSpec* p = sourceManifest().find(QString::fromLatin1(c.name));
        // This must be fatal, since the checks below dereference the pointer and find gives null
        // for an unknown name.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->frameWidth, c.frameWidth);
        EXPECT_EQ(p->frameHeight, c.frameHeight);
        EXPECT_GE(p->frames, c.minFrames);
    }
}

TEST(PictureManifest, MalformedRowsAreRefusedWithTheirLine) {
    const std::string header = "name\tscreen\trole\twidth\theight\tframe_width\tframe_height\tframes\tnote\n";
    const std::string good = "S001\tTMainForm\tpanorama\t100\t40\t100\t40\t1\t\n";
    struct Case {
        const char* what;
        std::string text;
        const char* expectedLine;
    };
    const Case cases[] = {
        {"no header", good, ":1:"},
        {"wrong header", "name\tscreen\n" + good, ":1:"},
        {"missing field", header + "S002\tx\trole\t10\t10\t10\t10\t1\n", ":2:"},
        {"bad name", header + "S01\tx\trole\t10\t10\t10\t10\t1\t\n", ":2:"},
        {"duplicate", header + good + good, ":3:"},
        {"not a number", header + "S002\tx\trole\twide\t10\t10\t10\t1\t\n", ":2:"},
        {"zero frames", header + "S002\tx\trole\t10\t10\t10\t10\t0\t\n", ":2:"},
        {"strip too wide", header + "S002\tx\trole\t31\t10\t10\t10\t3\t\n", ":2:"},
        {"strip height", header + "S002\tx\trole\t30\t11\t10\t10\t3\t\n", ":2:"},
        {"no role", header + "S002\tx\t\t10\t10\t10\t10\t1\t\n", ":2:"},
        {"empty", "", ":1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Manifest::parse(QByteArray::fromStdString(c.text), QStringLiteral("m.tsv"));
            // Reached when parse returned without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ManifestError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("m.tsv") + c.expectedLine), std::string::npos) << e.what();
        }
    }
}

// The row sits after a comment, the header and an empty line, all ended by CR LF. The note is the
// last field, so comparing it with "chosen" also shows that the carriage return was stripped from
// the row.
TEST(PictureManifest, CommentsBlankLinesAndCrLfAreAccepted) {
    const QByteArray text = "# pictures\r\nname\tscreen\trole\twidth\theight\tframe_width\tframe_height\tframes\tnote\r\n\r\n"
                            "S003\tTZerbinForm\tgo buttons\t70\t18\t35\t18\t2\tchosen\r\n";
    const Manifest m = Manifest::parse(text);
    ASSERT_EQ(m.pictures().size(), 1u);
    const PictureSpec& p = m.pictures()[0];
    EXPECT_EQ(p.name, QStringLiteral("S003"));
    EXPECT_TRUE(p.isStrip());
    EXPECT_EQ(p.frames, 2);
    EXPECT_EQ(p.note, QStringLiteral("chosen"));
    EXPECT_EQ(m.find(QStringLiteral("S004")), nullptr);
}

}  // namespace
}  // namespace zc::pictures
