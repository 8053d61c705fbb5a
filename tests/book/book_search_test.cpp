// The search panel on the reader, on fixture titles whose supplication files hold known words: exact and
// similar matching, the English case and punctuation rule, a phrase spilling from line 7 to line 8 over a
// page, the order of hits over scopes and supplications, the end picture and a new run, the Esc sequence,
// and a cancel that stops a run between supplications.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "book/book_search_panel.h"
#include "content/app_dir.h"
#include "reader_fixture.h"
#include "text/convert3.h"
#include "ui/panel.h"

namespace book {
namespace {

using text::Convert3;

class SearchTest : public ReaderTest {
  protected:
    BookSearchPanel& search() { return reader()->searchPanel(); }
    void open() { key(Qt::Key_F3); }
    void type(const char* keys) {
        for (const char* c = keys; *c; ++c)
            ui::sendChar(reader(), QChar::fromLatin1(*c));
    }
    // The queued steps of the run, as the event loop would deliver them.
    void drain() {
        for (int guard = 0; guard < 200 && search().stepQueued(); ++guard)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        EXPECT_FALSE(search().stepQueued());
    }
    void go() {
        click(get("List4GoSearchLbl"));
        drain();
    }
    void enter() {
        key(Qt::Key_Return);
        drain();
    }
    bool endShowing() { return get<ui::Panel>("List4EndSearchPnl")->isVisible(); }
    QWidget* shape(const char* name) { return get<QWidget>(name); }
    // Presses go until the end picture shows; the page and row of each text hit, or -1 and 0 for a pane hit.
    std::vector<std::pair<int, int>> walk() {
        std::vector<std::pair<int, int>> hits;
        for (int guard = 0; guard < 50; ++guard) {
            go();
            if (endShowing())
                return hits;
            if (shape("SearchShp1")->isVisible())
                hits.emplace_back(field("PageNum"), (shape("SearchShp1")->y() - 93) / 60 + 1);
            else if (shape("SharhShp1")->isVisible())
                hits.emplace_back(-1, 0);
            else
                ADD_FAILURE() << "a step neither ended nor framed a hit";
        }
        ADD_FAILURE() << "the run never ended";
        return hits;
    }
};

TEST_F(SearchTest, ExactMatchesWholeWordsSimilarMatchesInsideWords) {
    start({{101, {Convert3("sgl fjfkd fjf"), Convert3("kd"), Convert3("fjf")}}});
    open();
    type("fjf");
    const std::vector<std::pair<int, int>> similar{{0, 1}, {0, 1}, {0, 3}};
    EXPECT_EQ(walk(), similar);
    key(Qt::Key_Return); // dismisses the end picture
    EXPECT_FALSE(endShowing());
    click(get("List4MotabeqLbl"));
    EXPECT_TRUE(title->context().state.ExactMatch);
    EXPECT_EQ(walk(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 3}}));
    // Every show of the reader starts with similar matching, for every search of the title.
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    reader()->FormShow();
    EXPECT_FALSE(title->context().state.ExactMatch);
}

TEST_F(SearchTest, EnglishExactKeepsCaseAndPunctuation) {
    start({{701, {"O my Lord, praise be to God", "who is the lord of all"}}});
    open();
    click(get("EnImg"));
    EXPECT_TRUE(search().EnglishQuery());
    EXPECT_TRUE(search().SearchChecks()[4]);
    EXPECT_TRUE(get<QLineEdit>("List4SearchEdit")->isVisible());
    get<QLineEdit>("List4SearchEdit")->setText("Lord");
    EXPECT_EQ(walk(), (std::vector<std::pair<int, int>>{{-1, 0}, {-1, 0}})); // similar: "Lord," and "lord"
    key(Qt::Key_Return);
    click(get("List4MotabeqLbl"));
    EXPECT_TRUE(walk().empty());
    // The text is ticked but English mode searches only the translation; switching it off unticks it.
    click(get("EnImg"));
    EXPECT_FALSE(search().SearchChecks()[4]);
    EXPECT_FALSE(get<QLineEdit>("List4SearchEdit")->isVisible());
}

TEST_F(SearchTest, PhraseSpillingFromLineSevenToEightTakesTwoPagesThenTheScanGoesOn) {
    std::vector<std::string> lines(12, Convert3("s"));
    lines[7] = Convert3("sgl fjf");
    lines[8] = Convert3("kd sgl");
    lines[10] = Convert3("s fjf kd s");
    start({{101, lines}});
    open();
    type("fjf kd");
    go();
    EXPECT_EQ(field("PageNum"), 1);
    EXPECT_TRUE(shape("SearchShp1")->isVisible());
    EXPECT_EQ(shape("SearchShp1")->y(), 93 + 3 * 60);
    EXPECT_FALSE(shape("SearchShp2")->isVisible());
    EXPECT_TRUE(reader()->fields()["PageSpill"].toBool());
    const QRect second = shape("SearchShp2")->geometry();
    go();
    EXPECT_EQ(field("PageNum"), 2);
    EXPECT_FALSE(shape("SearchShp1")->isVisible());
    EXPECT_TRUE(shape("SearchShp2")->isVisible());
    EXPECT_EQ(shape("SearchShp2")->geometry(), QRect(second.left(), 93, second.width(), 60));
    go();
    EXPECT_EQ(field("PageNum"), 2);
    EXPECT_EQ(shape("SearchShp1")->y(), 93 + 2 * 60);
    EXPECT_FALSE(shape("SearchShp2")->isVisible());
    go();
    EXPECT_TRUE(endShowing());
}

TEST_F(SearchTest, TextThenCommentaryOfEachSupplicationOverTheWholeBook) {
    const std::string word = Convert3("zxzx");
    start({{100, {word + " " + word}},
           {101, {Convert3("s"), word}},
           {401, {word}},
           {403, {Convert3("s"), word}}});
    open();
    type("zxzx");
    click(get("List4AllDoaaLbl"));
    click(get("List4Check2Lbl"));
    std::vector<std::pair<int, int>> order; // supplication, scope (1 text, 2 commentary 1)
    for (int guard = 0; guard < 10; ++guard) {
        go();
        if (endShowing())
            break;
        order.emplace_back(field("DoaaNum"), shape("SearchShp1")->isVisible()  ? 1
                                             : shape("SharhShp1")->isVisible() ? 2
                                                                               : 0);
        if (order.back().second == 2) {
            EXPECT_EQ(field("SharhTop"), order.back().first == 1 ? 0 : 1);
        }
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {1, 1}, {1, 2}, {3, 2}}));
    EXPECT_TRUE(endShowing());
    EXPECT_EQ(field("DoaaNum"), 83);
}

TEST_F(SearchTest, EndPictureThenEnterThenANewRun) {
    start({{101, {Convert3("fjf")}}});
    open();
    type("fjf");
    enter();
    EXPECT_TRUE(shape("SearchShp1")->isVisible());
    enter();
    EXPECT_TRUE(endShowing());
    EXPECT_EQ(get("List4EndSearchImg")->source(), "S126");
    enter();
    EXPECT_FALSE(endShowing());
    EXPECT_FALSE(shape("SearchShp1")->isVisible());
    enter();
    EXPECT_TRUE(shape("SearchShp1")->isVisible());
}

TEST_F(SearchTest, EscCancelsThenClearsTheQueryThenClosesThePanels) {
    start({{101, {Convert3("fjf fjf")}}});
    open();
    type("fjf");
    go();
    ASSERT_TRUE(shape("SearchShp1")->isVisible());
    key(Qt::Key_Escape);
    EXPECT_TRUE(reader()->fields()["CancelSearch"].toBool());
    EXPECT_EQ(reader()->Query, "fjf");
    const int word = field("SearchWord");
    enter(); // a cancelled run is resumed by the go button only
    EXPECT_EQ(field("SearchWord"), word);
    key(Qt::Key_Escape);
    EXPECT_TRUE(reader()->Query.isEmpty());
    EXPECT_TRUE(get<ui::TextLabel>("List4SearchLbl")->caption().isEmpty());
    EXPECT_TRUE(get<ui::Panel>("List4Pnl")->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(get<ui::Panel>("List4Pnl")->isVisible());
    EXPECT_FALSE(shape("SearchShp1")->isVisible());
    EXPECT_EQ(title->context().stack->top(), reader());
}

TEST_F(SearchTest, ACancelIsSeenBetweenSupplicationsAndTheGoButtonResumes) {
    start({{160, {Convert3("fjf")}}});
    open();
    type("fjf");
    click(get("List4AllDoaaLbl"));
    click(get("List4GoSearchLbl"));
    ASSERT_TRUE(search().stepQueued());
    key(Qt::Key_Escape); // waiting in the queue before the next step
    drain();
    EXPECT_EQ(field("DoaaNum"), 1);
    EXPECT_TRUE(reader()->fields()["CancelSearch"].toBool());
    enter();
    EXPECT_EQ(field("DoaaNum"), 1);
    // The close button, too, only cancels a pending run; a second press closes.
    go();
    EXPECT_EQ(field("DoaaNum"), 60);
    EXPECT_TRUE(shape("SearchShp1")->isVisible());
    click(get("List4ExitLbl"));
    EXPECT_TRUE(get<ui::Panel>("List4Pnl")->isVisible());
    click(get("List4ExitLbl"));
    EXPECT_FALSE(get<ui::Panel>("List4Pnl")->isVisible());
    EXPECT_FALSE(shape("SearchShp1")->isVisible());
}

TEST_F(SearchTest, FramesBlinkAndAPageShownHidesThem) {
    start({{101, {Convert3("fjf"), Convert3("s"), Convert3("s"), Convert3("s"), Convert3("s")}}});
    open();
    type("fjf");
    go();
    ui::Timer* blink = reader()->findChild<ui::Timer*>("SearchTmr1");
    ASSERT_TRUE(blink && blink->enabled());
    blink->fire();
    EXPECT_FALSE(shape("SearchShp1")->isVisible());
    blink->fire();
    EXPECT_TRUE(shape("SearchShp1")->isVisible());
    reader()->selectPage(1);
    EXPECT_FALSE(shape("SearchShp1")->isVisible());
    EXPECT_FALSE(blink->enabled());
    go(); // the run goes on: no more hits
    EXPECT_TRUE(endShowing());
}

TEST_F(SearchTest, AChosenSetIsSearchedInIncreasingOrder) {
    start({{101, {Convert3("fjf")}}, {102, {Convert3("fjf")}}, {103, {Convert3("fjf")}}});
    open();
    click(get("List4SomeDoaaLbl"));
    auto* grid = get<NumberGrid>("List4NumsListBox");
    ASSERT_TRUE(grid->isVisible());
    click(grid, grid->cellRect(3).center());
    click(grid, grid->cellRect(1).center());
    const std::string t1 = reader()->titleLines()[1];
    EXPECT_EQ(caption("List4NumsLbl").toStdString(), t1.substr(0, t1.size() - 2));
    type("f f");  // no space while the numbers show
    EXPECT_EQ(reader()->Query, "ff");
    key(Qt::Key_Backspace);
    type("jf");
    std::vector<int> visited;
    for (int guard = 0; guard < 5 && !endShowing(); ++guard) {
        go();
        if (!endShowing())
            visited.push_back(field("DoaaNum"));
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 3}));
}

TEST_F(SearchTest, TheExactMarkKeepsAlefVariantsApartInTheListQueriesToo) {
    auto titles = content::readLines(content::dataPath(ZERBIN_DEMO_TITLE, 184));
    titles[40] = Convert3("Hfvm") + titles[40]; // a word spelled with alef with hamza
    start({{184, titles}});
    const auto findInList = [&] {
        click(get("DoaaListLbl"));
        type("hfvm"); // typed with a bare alef
        key(Qt::Key_Return);
        const bool found = field("DoaaNum") == 40;
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        return found;
    };
    EXPECT_TRUE(findInList());
    reader()->openThroughList(1);
    open();
    click(get("List4MotabeqLbl"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(findInList());
    EXPECT_EQ(field("DoaaNum"), 1);
}

} // namespace
} // namespace book
