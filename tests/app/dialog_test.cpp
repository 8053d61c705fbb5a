// The feedback dialog: the picture and the sound group of each kind, closing, the sound playing on.
#include <QApplication>

#include <set>

#include "app/dialog_form.h"
#include "title_fixture.h"
#include "ui/input.h"

namespace app::test {
namespace {

// Shows the dialog (19) over the main menu and learns which effect it chose from the file name its
// player holds.
class Feedback : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(3);
        dialog = static_cast<TDialogForm*>(screen(19));
    }
    // The cast is unchecked, so the fixture must run the title on fake players.
    media::FakePlayer& effect() { return static_cast<media::FakePlayer&>(dialog->effectPlayer()); }
    int effectNumber() {
        // The file's stem is the effect number: 927 with an extension gives 927. With no file the
        // stem is empty and the result is 0, which lies outside every group below.
        const std::string stem = std::filesystem::path(effect().fileName().toStdString()).stem().string();
        return stem.empty() ? 0 : std::stoi(stem);
    }
    // Shows the dialog for this kind and closes it again; the number of the effect it played.
    int playOnce(int kind) {
        ctx().state.FeedbackKind = kind;
        show(19);
        const int n = effectNumber();
        ui::sendClick(control(19, "DialogImg"), {10, 10});
        return n;
    }
    TDialogForm* dialog = nullptr;
};

struct GroupCase {
    int kind;
    // Both ends belong to the group: 927 to 934 is eight effects, 915 to 926 is twelve.
    int first, last;
};
class FeedbackGroups : public Feedback, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(FeedbackGroups, EachKindDrawsFromItsGroup) {
    const GroupCase c = GetParam();
    // A fixed seed for each kind, 1234 for kind 0 up to 1240 for kind 6, keeps the draws the same
    // from run to run.
    ctx().random.seed(1234u + static_cast<unsigned>(c.kind));
    std::set<int> heard;
    // With even draws from twelve effects, the chance of missing a given one in 150 tries is
    // (11/12)^150, about two in a million.
    for (int i = 0; i < 150; ++i) {
        const int n = playOnce(c.kind);
        ASSERT_GE(n, c.first) << "kind " << c.kind;
        ASSERT_LE(n, c.last) << "kind " << c.kind;
        heard.insert(n);
    }
    // Each number was already checked against the bounds, so a set as large as the group means
    // that none was missed.
    EXPECT_EQ(heard.size(), std::size_t(c.last - c.first + 1)) << "every effect of the group can come";
    // playOnce leaves the dialog closed, so it is shown once more to read its picture, whose frame
    // index equals the kind.
    ctx().state.FeedbackKind = c.kind;
    show(19);
    EXPECT_EQ(control(19, "DialogImg")->source(), QString("S040#%1").arg(c.kind));
}

// Kind 3, the lowest success, sounds like a loss; 4 to 6 like a solved puzzle.
INSTANTIATE_TEST_SUITE_P(Kinds, FeedbackGroups,
                         ::testing::Values(GroupCase{0, 927, 934}, GroupCase{1, 915, 926}, GroupCase{2, 915, 926},
                                           GroupCase{3, 915, 926}, GroupCase{4, 927, 934}, GroupCase{5, 927, 934},
                                           GroupCase{6, 927, 934}),
                         [](const ::testing::TestParamInfo<GroupCase>& i) { return "kind" + std::to_string(i.param.kind); });

TEST_F(Feedback, SameSeedSameEffects) {
    ctx().random.seed(7u);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(playOnce(1));
    // Seeding again restarts the sequence; an extra draw from ctx().random in only one of the two
    // loops could shift its effects.
    ctx().random.seed(7u);
    std::vector<int> again;
    for (int i = 0; i < 10; ++i) again.push_back(playOnce(1));
    EXPECT_EQ(first, again);
}

TEST_F(Feedback, EscClosesOnlyWithoutTheLeftButtonAndTheSoundPlaysOn) {
    ctx().state.FeedbackKind = 2;
    // Taken before the dialog opens, to show afterwards that it neither stayed on the history nor
    // reopened the music.
    const std::vector<int> history = ctx().state.ScreenHistory;
    const int musicOpens = music().openCount();
    show(19);
    EXPECT_EQ(effect().mode(), media::Mode::Playing);
    ui::sendPress(control(19, "DialogImg"), {10, 10});
    ui::sendKey(dialog, Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), dialog) << "Esc with the left button held does nothing";
    // Released outside the picture: no click either.
    ui::sendRelease(control(19, "DialogImg"), {-20, -20});
    EXPECT_EQ(ctx().stack->top(), dialog);
    ui::sendKey(dialog, Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), screen(3));
    EXPECT_EQ(effect().mode(), media::Mode::Playing) << "closing does not stop the effect";
    EXPECT_EQ(ctx().state.ScreenHistory, history);
    EXPECT_EQ(music().openCount(), musicOpens) << "the music is not touched";
}

// Kind 7 lies beyond the tested groups 0 to 6; the player must still name the effect of the call
// before.
TEST_F(Feedback, AKindNoGameSetsReplaysThePreviousEffect) {
    const int n = playOnce(0);
    EXPECT_EQ(playOnce(7), n);
}

}  // namespace
}  // namespace app::test
