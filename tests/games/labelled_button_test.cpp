// The hover and pressed frames of labelled image buttons through press, drag off, back on and release.
#include <gtest/gtest.h>

#include <QStringList>

#include "games/labelled_button.h"

namespace games {
namespace {

class LabelledButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.drawFrame = [this](const QString& image, int frame) { log << QString("%1#%2").arg(image).arg(frame); };
        b.hideAll = [this](const QString& keep) { log << "hide:" + keep; };
    }
    // What was drawn (hides left out).
    QStringList draws() const {
        QStringList d;
        for (const QString& s : log)
            if (!s.startsWith("hide:")) d << s;
        return d;
    }
    LabelledButtons b{{{"NEWGAMEIMAGE", {1, 0}}, {"UNDOIMAGE", {3, 2}}}};
    QStringList log;
};

TEST_F(LabelledButtonsTest, ImageNameReplacesLabelAndLooksUpFrames) {
    EXPECT_EQ(b.ImageName("NewGameLabel"), "NewGameImage");
    EXPECT_EQ(b.ImageName("  UndoLabel "), "UndoImage");
    // Not in the table: the name still changes, the frames stay those of Undo.
    EXPECT_EQ(b.ImageName("OtherLabel"), "OtherImage");
    b.mouseMove("OtherLabel", 1, 1, 10, 10);
    EXPECT_EQ(draws(), QStringList{"OtherImage#3"});
}

TEST_F(LabelledButtonsTest, HoverDrawnOncePerVisit) {
    b.mouseMove("NewGameLabel", 5, 5, 120, 29);
    b.mouseMove("NewGameLabel", 6, 5, 120, 29);
    EXPECT_EQ(draws(), QStringList{"NewGameImage#1"});
    EXPECT_EQ(log.front(), "hide:");  // coming onto a new button resets the others first
}

TEST_F(LabelledButtonsTest, PressDragOffBackOnRelease) {
    b.mouseMove("NewGameLabel", 5, 5, 120, 29);
    b.mouseDown();
    b.mouseMove("NewGameLabel", 130, 5, 120, 29);  // off, still held
    EXPECT_TRUE(b.leftWhileDown());
    EXPECT_EQ(log.back(), "hide:");
    b.mouseMove("NewGameLabel", 10, 5, 120, 29);  // back on: pressed again
    EXPECT_FALSE(b.leftWhileDown());
    b.mouseUp();
    EXPECT_EQ(draws(), (QStringList{"NewGameImage#1", "NewGameImage#0", "NewGameImage#0", "NewGameImage#1"}));
    EXPECT_FALSE(b.buttonDown());
}

TEST_F(LabelledButtonsTest, ReleaseOutsideClearsTheButton) {
    b.mouseMove("NewGameLabel", 5, 5, 120, 29);
    b.mouseDown();
    b.mouseMove("NewGameLabel", -1, 5, 120, 29);
    log.clear();
    b.mouseUp();
    EXPECT_EQ(log, QStringList{"hide:"});
    // Coming back later without the button held shows the hover look, not the pressed one.
    log.clear();
    b.mouseMove("NewGameLabel", 5, 5, 120, 29);
    EXPECT_EQ(draws(), QStringList{"NewGameImage#1"});
    EXPECT_FALSE(b.buttonDown());
}

TEST_F(LabelledButtonsTest, StraightOntoAnotherLabelResets) {
    b.mouseMove("NewGameLabel", 5, 5, 120, 29);
    b.mouseDown();
    b.backgroundReset();
    EXPECT_FALSE(b.buttonDown());
    b.mouseMove("UndoLabel", 1, 1, 30, 30);
    EXPECT_EQ(draws(), (QStringList{"NewGameImage#1", "NewGameImage#0", "UndoImage#3"}));
    EXPECT_EQ(b.hoverImage(), "UndoImage");
}

}  // namespace
}  // namespace games
