// Drive scripts: lines, comments, the rest of a `type` line, and key specs.
#include <gtest/gtest.h>

#include "title/drive_input.h"
#include "title/drive_script.h"

namespace app {
namespace {

TEST(DriveScript, ParsesCommandsAndSkipsCommentsAndBlankLines) {
    // Mixes a comment, an empty line, a CRLF ending and leading spaces. Three commands must
    // remain, with neither the carriage return in the arguments nor the indent in the line.
    const auto cmds = parseDriveScript("# start\n\nwait-screen 3 500\r\n  move ExitImg 3 4\ntype ab  c\n");
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].name, "wait-screen");
    EXPECT_EQ(cmds[0].args, (QStringList{"3", "500"}));
    EXPECT_EQ(cmds[1].line, "move ExitImg 3 4");
    EXPECT_EQ(cmds[1].args, (QStringList{"ExitImg", "3", "4"}));
    // Splitting into arguments would lose the double space, so the text to type is taken from the
    // rest of the line.
    EXPECT_EQ(cmds[2].rest, "ab  c") << "type keeps its spaces";
}

// The text is what the key would type: Enter gives a carriage return, A a small letter unless
// Shift is named, and the Ctrl combinations nothing.
TEST(DriveScript, KeySpecs) {
    struct Case {
        const char* spec;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    };
    const Case cases[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, ""},      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, ""},  {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A"},
        {"A", Qt::Key_A, Qt::NoModifier, "a"},           {"F3", Qt::Key_F3, Qt::NoModifier, ""},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, ""}, {"7", Qt::Key_7, Qt::NoModifier, "7"},
    };
    for (const Case& c : cases) {
        const auto k = parseKeySpec(c.spec);
        ASSERT_TRUE(k) << c.spec;
        EXPECT_EQ(k->key, c.key) << c.spec;
        EXPECT_EQ(k->modifiers, c.mods) << c.spec;
        EXPECT_EQ(k->text, QString(c.text)) << c.spec;
    }
    // An unknown modifier, function key or name must give an empty result, not a near match.
    EXPECT_FALSE(parseKeySpec("Hyper+X"));
    EXPECT_FALSE(parseKeySpec("F13"));
    EXPECT_FALSE(parseKeySpec("Nonsense"));
}

// The way back from a character to its key: 'h' and 'H' share Key_H and differ only in Shift,
// while '?' has a key code of its own and still needs Shift.
TEST(DriveScript, TypedCharactersAreTheKeysThatTypeThem) {
    struct Case {
        char c;
        int key;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {{'h', Qt::Key_H, Qt::NoModifier}, {'H', Qt::Key_H, Qt::ShiftModifier},
                          {',', Qt::Key_Comma, Qt::NoModifier}, {'?', Qt::Key_Question, Qt::ShiftModifier},
                          {' ', Qt::Key_Space, Qt::NoModifier}, {'7', Qt::Key_7, Qt::NoModifier}};
    for (const Case& c : cases) {
        const auto k = keyForCharacter(QChar(c.c));
        ASSERT_TRUE(k) << c.c;
        EXPECT_EQ(k->key, c.key) << c.c;
        EXPECT_EQ(k->modifiers, c.mods) << c.c;
        EXPECT_EQ(k->text, QString(QChar(c.c)));
    }
    EXPECT_FALSE(keyForCharacter(QChar(0x0628))) << "no key of the US keyboard types it";
}

}  // namespace
}  // namespace app
