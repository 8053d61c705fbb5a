// The matching menu: hover and pressed looks, the action on release wherever it happens, a fresh BackVariant.
#include <random>

#include "menus_fixture.h"

namespace menus::test {
namespace {

class MatchingMenu : public MenusFixture {
  protected:
    void SetUp() override {
        MenusFixture::SetUp();
        open(8);
        open(12);
    }
};

TEST_F(MatchingMenu, HoverAndPressShowTheirFrames) {
    hover("Title4Img");
    EXPECT_EQ(img("Title4Img")->source(), "S015#6");
    EXPECT_EQ(field("KeyIndex"), 4);
    ui::sendPress(img("Title4Img"), {5, 5}, Qt::RightButton);
    EXPECT_EQ(img("Title4Img")->source(), "S015#6") << "only the left button presses";
    ui::sendRelease(img("Title4Img"), {5, 5}, Qt::RightButton);
    EXPECT_EQ(top(), 12);
    ui::sendPress(img("Title4Img"), {5, 5});
    EXPECT_EQ(img("Title4Img")->source(), "S015#7");
}

TEST_F(MatchingMenu, AReleaseOutsideThePressedTitleStillOpensItsSet) {
    ui::sendMove(img("Title3Img"), {5, 5});
    ui::sendPress(img("Title3Img"), {5, 5});
    // The title keeps the pointer while the button is held: the move and the release come to it.
    ui::sendMove(img("Title3Img"), {-300, 200}, Qt::LeftButton);
    ui::sendRelease(img("Title3Img"), {-300, 200});
    EXPECT_EQ(top(), 13);
    EXPECT_EQ(ctx().state.Selection, 3);
}

TEST_F(MatchingMenu, EveryOpeningDrawsAFreshBackVariant) {
    ctx().random.seed(7);
    for (int set = 1; set <= 9; ++set) {
        // The release draws the variant first; the game then deals from the same generator.
        std::mt19937 expected = ctx().random;
        std::uniform_int_distribution<int> variant(0, 2);
        const QByteArray name = QString("Title%1Img").arg(set).toLatin1();
        click(name.constData());
        ASSERT_EQ(top(), 13) << "a click opens the game once, on its release";
        EXPECT_EQ(ctx().state.Selection, set);
        EXPECT_EQ(ctx().state.BackVariant, variant(expected)) << set;
        ctx().stack->top()->Close();
        ASSERT_EQ(top(), 12);
    }
}

TEST_F(MatchingMenu, EnterRunsTheReleaseActionOfTheTitleUnderThePointer) {
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(underPointer(), "Title2Img");
    EXPECT_EQ(img("Title2Img")->source(), "S015#2");
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 13);
    EXPECT_EQ(ctx().state.Selection, 2);
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 8, 12})) << "the game is not on the history";
}

TEST_F(MatchingMenu, EnterOnTheExitClosesTheMenu) {
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(field("KeyIndex"), 10);
    EXPECT_EQ(underPointer(), "ExitImg");
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 8);
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 8}));
}

} // namespace
} // namespace menus::test
