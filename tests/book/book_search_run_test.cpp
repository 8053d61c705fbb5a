// The book search run without a screen: the queue of supplications, the order of the scopes, hits across
// scopes and supplications, the end of a run and its restart, a cancel seen between supplications, the
// second part of a hit on the next page. A fake host holds a book of hit counts per supplication and scope.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "book/book_search_run.h"

namespace book {
namespace {

TEST(SearchQueue, IsConsumedFromItsEndInIncreasingOrder) {
    std::vector<bool> none(84, false), some(84, false);
    some[0] = some[3] = some[10] = true;
    std::vector<int> all;
    for (int n = 83; n >= 0; --n)
        all.push_back(n);
    const struct {
        DoaaChoice choice;
        const std::vector<bool>& selected;
        std::vector<int> queue;
    } cases[] = {
        {DoaaChoice::This, some, {5}},
        {DoaaChoice::Some, some, {10, 3, 0}},
        {DoaaChoice::Some, none, {}},
        {DoaaChoice::All, none, all},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildSearchQueue(c.choice, 5, c.selected), c.queue);
}

TEST(SearchScopes, TickedPresentUnfinishedAndOfTheQueryKind) {
    const ScopeFlags all{true, true, true, true, true}, none{};
    const struct {
        const char* why;
        ScopeFlags checked, present, done;
        bool english;
        int scope;
    } cases[] = {
        {"the text first", all, all, none, false, 1},
        {"a done scope is passed", all, all, {true, false, false, false, false}, false, 2},
        {"a missing file is passed", all, {false, false, true, true, true}, none, false, 3},
        {"glyph queries never search the translation", all, all, {true, true, true, true, false}, false, 0},
        {"English mode searches only the translation", all, all, none, true, 5},
        {"nothing ticked", none, all, none, false, 0},
        {"the translation missing",
         {false, false, false, false, true},
         {true, true, true, true, false},
         none,
         true,
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextSearchScope(c.checked, c.present, c.done, c.english), c.scope) << c.why;
}

// A book given as hits per (supplication, scope); every scope file exists. The cursor's word counts the hits
// already shown in the scope.
class FakeHost final : public SearchHost {
  public:
    std::map<std::pair<int, int>, int> hits;
    std::set<std::pair<int, int>> spillingHits; // (supplication, scope): its first hit spills over a page
    bool searchable = true;
    int current = -1;
    int opens = 0;
    bool queued = false;
    bool endShown = false;
    int spills = 0;
    std::vector<std::tuple<int, int, int>> shown; // supplication, scope, hit index

    bool canSearch() const override { return searchable && !endShown; }
    void prepareStep() override {}
    void openSupplication(int d) override {
        current = d;
        ++opens;
    }
    ScopeFlags presentScopes() const override { return {true, true, true, true, true}; }
    Scan scanScope(int scope, readers::ScanCursor& cursor) override {
        const auto it = hits.find({current, scope});
        if (it == hits.end() || cursor.word >= it->second) {
            cursor = {};
            return Scan::Done;
        }
        shown.emplace_back(current, scope, cursor.word);
        ++cursor.word;
        return cursor.word == 1 && spillingHits.count({current, scope}) ? Scan::HitSpillsPage : Scan::Hit;
    }
    void showSpill() override { ++spills; }
    void showEndSearch() override { endShown = true; }
    void queueStep() override { queued = true; }
};

class RunTest : public ::testing::Test {
  protected:
    // One press (go button or Enter) and the queued steps that follow it, as the event loop would run them.
    BookSearchRun::Outcome press(bool goButton = false) {
        auto o = step(goButton);
        while (host.queued) {
            host.queued = false;
            o = step(false);
        }
        return o;
    }
    BookSearchRun::Outcome step(bool goButton) {
        return run.step(host, goButton, choice, 7, selected, checked, english);
    }

    FakeHost host;
    BookSearchRun run;
    DoaaChoice choice = DoaaChoice::All;
    std::vector<bool> selected = std::vector<bool>(84, false);
    ScopeFlags checked{true, true, false, false, false};
    bool english = false;
};

using Outcome = BookSearchRun::Outcome;

TEST_F(RunTest, HitsOfTextThenCommentaryPerSupplicationInIncreasingOrder) {
    host.hits = {{{0, 1}, 2}, {{0, 2}, 1}, {{1, 1}, 1}, {{1, 3}, 5}, {{1, 2}, 1}, {{40, 2}, 1}, {{40, 5}, 2}};
    std::vector<std::tuple<int, int, int>> expected{{0, 1, 0}, {0, 1, 1}, {0, 2, 0},
                                                    {1, 1, 0}, {1, 2, 0}, {40, 2, 0}};
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(press(), Outcome::Hit) << k;
    EXPECT_EQ(host.shown, expected); // commentary 2 and the translation are not ticked
    EXPECT_TRUE(run.pending());
    EXPECT_EQ(press(), Outcome::End);
    EXPECT_TRUE(host.endShown);
    EXPECT_TRUE(run.SearchQueue.empty());
}

TEST_F(RunTest, EndPictureBlocksUntilDismissedThenANewRunStarts) {
    choice = DoaaChoice::This;
    host.hits = {{{7, 1}, 1}};
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(press(), Outcome::End);
    EXPECT_EQ(press(), Outcome::Blocked);
    host.endShown = false;
    run.endDismissed();
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(host.shown, (std::vector<std::tuple<int, int, int>>{{7, 1, 0}, {7, 1, 0}}));
}

TEST_F(RunTest, EmptySetEndsAtOnceAndNoScopeTickedPassesThroughTheBook) {
    choice = DoaaChoice::Some;
    EXPECT_EQ(press(), Outcome::End);
    EXPECT_EQ(host.opens, 0);
    host.endShown = false;
    run.endDismissed();
    choice = DoaaChoice::All;
    checked = {};
    host.hits = {{{3, 1}, 1}};
    EXPECT_EQ(press(), Outcome::End);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.current, 83);
}

TEST_F(RunTest, EscBetweenSupplicationsStopsTheRunAndOnlyTheGoButtonResumesIt) {
    host.hits = {{{50, 1}, 1}};
    EXPECT_EQ(step(true), Outcome::NextSupplication);
    EXPECT_TRUE(host.queued);
    host.queued = false;
    // The queued step comes after the Esc that was waiting in the event queue.
    EXPECT_TRUE(run.cancel());
    EXPECT_FALSE(run.cancel());
    EXPECT_EQ(step(false), Outcome::Cancelled);
    EXPECT_FALSE(host.queued);
    EXPECT_EQ(host.current, 1);
    EXPECT_EQ(press(false), Outcome::Cancelled); // Enter does not resume
    EXPECT_EQ(press(true), Outcome::Hit);
    EXPECT_EQ(host.shown, (std::vector<std::tuple<int, int, int>>{{50, 1, 0}}));
}

TEST_F(RunTest, TheContinuationDoesNotOpenTheSupplicationTwice) {
    host.hits = {{{2, 1}, 1}};
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(host.opens, 3); // 0 by the first step, then 1 and 2 by the steps that moved on
}

TEST_F(RunTest, SecondPartOnTheNextPageTakesAStepOfItsOwn) {
    choice = DoaaChoice::This;
    host.hits = {{{7, 1}, 2}};
    host.spillingHits = {{7, 1}};
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_TRUE(run.PageSpill);
    EXPECT_EQ(press(), Outcome::Spill);
    EXPECT_EQ(host.spills, 1);
    EXPECT_FALSE(run.PageSpill);
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(host.shown.back(), std::make_tuple(7, 1, 1));
}

TEST_F(RunTest, ARestartedRunScansTheScopesAnInterruptedRunHadFinished) {
    choice = DoaaChoice::This;
    host.hits = {{{7, 1}, 1}, {{7, 2}, 1}};
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(press(), Outcome::Hit); // commentary 1: the text is done
    run.restart();
    run.resetCursor();
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(host.shown.back(), std::make_tuple(7, 1, 0));
}

TEST_F(RunTest, AScopeTickedWhileTheRunWaitsStartsAtItsFirstWord) {
    choice = DoaaChoice::This;
    host.hits = {{{7, 1}, 2}, {{7, 2}, 2}};
    EXPECT_EQ(press(), Outcome::Hit);
    checked = {false, true, false, false, false};
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(host.shown.back(), std::make_tuple(7, 2, 0));
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_EQ(host.shown.back(), std::make_tuple(7, 2, 1));
}

TEST_F(RunTest, CloseEndsThePendingRun) {
    host.hits = {{{0, 1}, 3}};
    EXPECT_EQ(press(), Outcome::Hit);
    EXPECT_TRUE(run.cancel());
    run.closed();
    EXPECT_FALSE(run.pending());
    EXPECT_FALSE(run.CancelSearch);
    EXPECT_EQ(press(), Outcome::Hit); // a new run from the first hit
    EXPECT_EQ(host.shown.back(), std::make_tuple(0, 1, 0));
}

} // namespace
} // namespace book
