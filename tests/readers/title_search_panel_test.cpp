// The find-next search of the topic readers on the demo title (topic 3 of the sayings, the about-the-maker
// titles): queries typed as keys, hits in turn, phrases across a line break, the end notice, the all-titles
// walk, Escape, English queries, the outlines and dragging the panel.
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

#include "readers/about_tolvane_form.h"
#include "readers/search_scan.h"
#include "readers/titles_form.h"
#include "text/unicode_text.h"
#include "title_fixture.h"
#include "ui/dialogs.h"
#include "ui/glyph_text.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace readers {
namespace {

// No line has a negative number, so the notice can stand in one list with the lines of the hits.
constexpr int kNotice = -1;

// Drives one topic reader the way a user would and reads the results from the JSON of its
// fields(). A test opens a reader, chooses a title, opens the panel with F3, types a query and
// calls next() for the hits. m_tag says which reader the helpers reach, so one of the open methods
// has to run before them.
class SearchFixture : public app::test::TitleFixture {
public:
    void openSayings() {
        show(3);
        show(4);
        ctx().state.CurrentTopic = 3;
        show(5);
        m_tag = 5;
    }
    void openMaker() {
        show(3);
        show(20);
        m_tag = 20;
    }
    TopicReader& reader() { return static_cast<TopicReader&>(*screen(m_tag)); }
    // Asks the reader again at each call, so the values are current; an object kept over a key
    // press would be stale.
    QJsonObject f() { return reader().fields(); }
    // A name that is missing or holds no number reads as 0, so a misspelt one can pass a test for
    // 0.
    int field(const char* name) { return f()[name].toInt(); }
    ui::Control* c(const char* name) { return control<ui::Control>(m_tag, name); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(&reader(), k, m); }
    void click(const char* name) { ui::sendClick(c(name), {5, 5}); }
    void choose(int row) {
        ui::sendClick(control<ui::TextLabel>(m_tag, QString("ListLbl%1").arg(row).toLatin1().constData()), {100, 12});
    }
    // Arabic is typed as the keys that make its letters.
    void type(std::u32string_view arabic) {
        // unicodeToKeys gives the keyboard characters, one byte each, and these are sent rather
        // than the Arabic letters.
        for (char ch : text::unicodeToKeys(arabic)) ui::sendChar(&reader(), QChar::fromLatin1(ch));
    }
    void typeLatin(std::string_view s) {
        for (char ch : s) ui::sendChar(&reader(), QChar::fromLatin1(ch));
    }
    // One press of find next: the line of the hit, or kNotice.
    int next() {
        key(Qt::Key_Return);
        // The notice is asked for first, because MatnTop holds a line number then too.
        return f()["EndSearchPnl"].toBool() ? kNotice : field("MatnTop");
    }
    std::vector<int> presses(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(next());
        return out;
    }
    // [visible, left, top, width] of an outline.
    QJsonArray outline(const char* name) { return f()[name].toArray(); }
    // Measures in the size 16 face; the outlines of the text can be compared with it only while
    // the reader draws in the same font.
    int glyphWidth(const QByteArray& glyphs) {
        return QFontMetrics(ui::titleFont(ui::kTahomaGlyphs, 16)).horizontalAdvance(ui::glyphString(glyphs));
    }
    // i is not checked: it must be a line of the current page.
    std::string pageLine(int i) { return reader().page()[static_cast<std::size_t>(i)].toStdString(); }

    int m_tag = 5;
};

TEST_F(SearchFixture, WithNoTitleChosenTheSearchButtonDoesNothing) {
    openSayings();
    key(Qt::Key_F3);
    EXPECT_FALSE(f()["SearchPnl"].toBool());
    click("SearchImg");
    EXPECT_FALSE(f()["SearchPnl"].toBool());
}

struct HitsCase {
    const char* name;
    int title;
    std::u32string query;
    bool exact;
    std::vector<int> lines;  // MatnTop after each press, kNotice for the end notice
};

class WordHits : public SearchFixture, public testing::WithParamInterface<HitsCase> {};

// Presses Return once for each entry of lines, so {1, 2, 5, kNotice} means four presses. A case
// that is to prove there are no more hits has to end with kNotice.
TEST_P(WordHits, ComeOneAPressThenTheNotice) {
    const HitsCase& p = GetParam();
    openSayings();
    choose(p.title);
    key(Qt::Key_F3);
    if (p.exact) click("MotabeqLbl");
    type(p.query);
    EXPECT_EQ(presses(static_cast<int>(p.lines.size())), p.lines);
}

// Title 2 of topic 3: "الثبات" stands alone on line 1 and with punctuation on lines 2 and 5; "رزق" twice on
// line 2; "صبر" inside words of lines 0, 1, 3 and 6. Line 6 is the last.
INSTANTIATE_TEST_SUITE_P(
    Sayings, WordHits,
    testing::Values(HitsCase{"SimilarFindsEveryOccurrence", 2, U"الثبات", false, {1, 2, 5, kNotice}},
                    HitsCase{"ExactSkipsWordsWithPunctuation", 2, U"الثبات", true, {1, kNotice}},
                    HitsCase{"TwiceOnOneLine", 2, U"رزق", false, {2, 2, kNotice}},
                    HitsCase{"ExactIgnoresVowelMarks", 2, U"رزق", true, {2, 2, kNotice}},
                    HitsCase{"PartOfWords", 2, U"صبر", false, {0, 1, 3, 6, kNotice}},
                    HitsCase{"PhraseOnOneLine", 2, U"التحمل فقد", false, {2, kNotice}}),
    [](const testing::TestParamInfo<HitsCase>& i) { return std::string(i.param.name); });

// The book search's exact mark is the one switch for alef variants: "وان" typed with a plain alef finds "وإن"
// (line 6 of title 2) only while the variants are folded.
class AlefSwitch : public SearchFixture, public testing::WithParamInterface<bool> {};

TEST_P(AlefSwitch, FollowsTheBookSearchsExactMark) {
    const bool exactMark = GetParam();
    openSayings();
    // This is the state of the book search, shared through the context; the panel's own exact
    // option is left alone.
    ctx().state.ExactMatch = exactMark;
    choose(2);
    key(Qt::Key_F3);
    type(U"وان طال");
    EXPECT_EQ(next(), exactMark ? kNotice : 6);
}

INSTANTIATE_TEST_SUITE_P(Sayings, AlefSwitch, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "KeptApart" : "Folded"; });

TEST_F(SearchFixture, TheSecondHitOnALineIsOutlinedFurtherLeft) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"رزق");
    ASSERT_EQ(next(), 2);
    const QJsonArray first = outline("SearchShp1");
    ASSERT_EQ(next(), 2);
    const QJsonArray second = outline("SearchShp1");
    EXPECT_TRUE(first[0].toBool());
    EXPECT_TRUE(second[0].toBool());
    // The line of the hit has become the top line, so its outline stands on the first row, at 384.
    EXPECT_EQ(first[2].toInt(), 384);
    // Arabic runs right to left: the later word is drawn left of the earlier one.
    EXPECT_LT(second[1].toInt() + second[3].toInt(), first[1].toInt());
    EXPECT_FALSE(outline("SearchShp2")[0].toBool());
    EXPECT_TRUE(timer(5, "SearchTmr1")->enabled());
}

// While the outline is on a hit, Ctrl+C copies the line it stands on.
TEST_F(SearchFixture, CopyTakesTheOutlinedLine) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"رزق");
    ASSERT_EQ(next(), 2);
    key(Qt::Key_C, Qt::ControlModifier);
    // The whole line is expected, not the hit alone. It is composed to NFC and trimmed, because a
    // letter with a separate mark would not equal its composed form.
    const std::u32string line = text::glyphsToUnicode(pageLine(2));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUcs4(line.data(), qsizetype(line.size())).normalized(QString::NormalizationForm_C).trimmed());
}

TEST_F(SearchFixture, APhraseRunningIntoTheNextLineGetsTwoFrames) {
    openSayings();
    choose(3);  // line 2 ends with "يُقاس", line 3 begins with "الغنى"
    key(Qt::Key_F3);
    type(U"يقاس الغنى");
    ASSERT_EQ(next(), 2);
    const QJsonArray first = outline("SearchShp1");
    const QJsonArray second = outline("SearchShp2");
    ASSERT_TRUE(first[0].toBool());
    ASSERT_TRUE(second[0].toBool());
    // The first line's last word (reading order) is drawn at the left end of the right-aligned row.
    EXPECT_EQ(first[1].toInt(), 671 - glyphWidth(reader().page()[2]));
    // One row below the first frame: 384 + 25 = 409.
    EXPECT_EQ(second[2].toInt(), 409);
    // The first word of a line touches the right edge, so the sum of left and width is fixed,
    // whatever the word's width.
    EXPECT_EQ(second[1].toInt() + second[3].toInt(), 676);
    EXPECT_FALSE(f()["SpillWords"].toString().isEmpty());
    EXPECT_TRUE(timer(5, "SearchTmr2")->enabled());
    // The next press goes on past this hit instead of finding it again.
    EXPECT_EQ(next(), kNotice);
}

TEST_F(SearchFixture, ATrailingSpaceKeepsTwoWordsAndThePagesLastWordCounts) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"وإن طال ");
    ASSERT_EQ(next(), 6);
    const std::vector<std::string> words = lineWords(pageLine(6), ScanScript::Glyph);
    // With fewer than three words a three-word window could not differ from the expected pair.
    ASSERT_GE(words.size(), 3u);
    const std::string lastTwo = words[words.size() - 2] + " " + words.back();
    // A three-word window would have started one word earlier, at "الصبر".
    EXPECT_EQ(f()["SearchWord"].toString(), QString::fromLatin1(QByteArray::fromStdString(lastTwo).toHex()));
    // The pair ends the line, so its offset is what remains before it: a line of 40 bytes with a
    // pair of 9 gives 31.
    EXPECT_EQ(field("SearchOffset"), static_cast<int>(pageLine(6).size() - lastTwo.size()));
}

TEST_F(SearchFixture, TheNoticeFreezesThePanelUntilDismissedThenTheSearchStartsAgain) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    click("MotabeqLbl");
    type(U"الثبات");
    ASSERT_EQ(next(), 1);
    ASSERT_EQ(next(), kNotice);
    const QString query = f()["Query"].toString();
    // Typing, the similar option and the search button are tried in turn while the notice is up;
    // none of them may change the query, the option or the notice.
    type(U"ب");
    click("MoshabehLbl");
    click("GoSearchLbl");
    EXPECT_EQ(f()["Query"].toString(), query) << "typing is ignored";
    EXPECT_TRUE(f()["Motabeq"].toBool()) << "the options are frozen";
    EXPECT_TRUE(f()["EndSearchPnl"].toBool());
    click("EndSearchImg");
    EXPECT_FALSE(f()["EndSearchPnl"].toBool());
    EXPECT_EQ(field("TitleNum"), 2) << "this-title scope stays";
    EXPECT_EQ(next(), 1) << "from line 0 again";
}

TEST_F(SearchFixture, ClosingThePanelKeepsTheNoticeForEnterAndReopeningHidesIt) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"الجبل");
    ASSERT_EQ(next(), kNotice);
    click("SearchExitLbl");
    EXPECT_FALSE(f()["SearchPnl"].toBool());
    // With the panel closed, a letter leaves the notice standing, and Return is what takes it
    // away.
    type(U"ب");
    EXPECT_TRUE(f()["EndSearchPnl"].toBool());
    key(Qt::Key_Return);
    EXPECT_FALSE(f()["EndSearchPnl"].toBool());
}

struct WalkCase {
    const char* name;
    int row;         // the title chosen first
    int scrollDown;  // list steps before searching (the chosen row may leave the view)
};

class AllTitles : public SearchFixture, public testing::WithParamInterface<WalkCase> {};

// "الجبل" is only in title 7 of topic 3's ten titles; six rows show at a time.
TEST_P(AllTitles, WalkOnToTheNextTitleWithAHit) {
    openSayings();
    choose(GetParam().row);
    // Ctrl+Down moves the list alone; the chosen title stays, even when its row is scrolled out of
    // view.
    for (int i = 0; i < GetParam().scrollDown; ++i) key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_F3);
    click("SearchAllTitlesLbl");
    type(U"الجبل");
    EXPECT_EQ(next(), 0);
    EXPECT_EQ(field("TitleNum"), 7);
    // The title number is ListTop + ListRow: 1 + 6 = 7. The three starts end at the same position,
    // also the one that had scrolled the list by 3, so the list follows the title and not its
    // earlier position.
    EXPECT_EQ(field("ListTop"), 1);
    EXPECT_EQ(field("ListRow"), 6);
    EXPECT_TRUE(outline("SearchShp1")[0].toBool());
}

INSTANTIATE_TEST_SUITE_P(Sayings, AllTitles,
                         testing::Values(WalkCase{"FromTheFirst", 1, 0}, WalkCase{"FromAScrolledOutRow", 2, 3},
                                         WalkCase{"FromTheSixthRow", 6, 0}),
                         [](const testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

TEST_F(SearchFixture, AllTitlesEndAtTheLastTitleAndTheNoticeGoesBackToTheFirst) {
    openSayings();
    choose(1);
    key(Qt::Key_F3);
    click("SearchAllTitlesLbl");
    type(U"الجبل");
    ASSERT_EQ(next(), 0);
    ASSERT_EQ(field("TitleNum"), 7);
    // Titles 8 to 10 have no hit. The walk ends with the last title on the page, and the notice
    // leaves it there until it is dismissed.
    EXPECT_EQ(next(), kNotice);
    EXPECT_EQ(field("TitleNum"), 10);
    click("EndSearchImg");
    EXPECT_EQ(field("TitleNum"), 1);
    EXPECT_EQ(field("ListTop"), 0);
    EXPECT_EQ(field("ListRow"), 1);
    // The query has survived the notice, so Return walks from title 1 to title 7 again.
    EXPECT_EQ(next(), 0);
    EXPECT_EQ(field("TitleNum"), 7);
}

TEST_F(SearchFixture, EscapeDismissesTheNoticeWithoutGoingBack) {
    openSayings();
    choose(1);
    key(Qt::Key_F3);
    click("SearchAllTitlesLbl");
    type(U"الجبل");
    ASSERT_EQ(next(), 0);
    ASSERT_EQ(next(), kNotice);
    // Unlike a click on the notice, Escape also empties the query, and it leaves the panel open
    // and the last title in place.
    key(Qt::Key_Escape);
    EXPECT_FALSE(f()["EndSearchPnl"].toBool());
    EXPECT_TRUE(f()["Query"].toString().isEmpty());
    EXPECT_TRUE(f()["SearchPnl"].toBool());
    EXPECT_EQ(field("TitleNum"), 10);
}

TEST_F(SearchFixture, TheMakersNoticeNeverGoesBackToTheFirstTitle) {
    openMaker();
    choose(1);
    key(Qt::Key_F3);
    click("SearchAllTitlesLbl");
    // A query without a hit in the maker's titles, so one press runs through them all.
    type(U"ققق");
    ASSERT_EQ(next(), kNotice);
    const int last = static_cast<int>(reader().titles().size());
    EXPECT_EQ(field("TitleNum"), last);
    click("EndSearchImg");
    EXPECT_FALSE(f()["EndSearchPnl"].toBool());
    EXPECT_EQ(field("TitleNum"), last);
    // The picture index counts from 0 and the title number from 1, hence last - 1.
    EXPECT_EQ(control(20, "CDImg")->source(), QString("S142#%1").arg(last - 1));
}

TEST_F(SearchFixture, TheMakersOutlinesStandOnItsOwnRows) {
    openMaker();
    choose(1);
    key(Qt::Key_F3);
    const std::vector<std::string> words = lineWords(pageLine(0), ScanScript::Glyph);
    ASSERT_FALSE(words.empty());
    // Types a word taken from the page itself: mirrored, decoded to Unicode and mapped to keys.
    // The test so does not hang on the wording of the demo title.
    for (char ch : text::unicodeToKeys(text::glyphsToUnicode(text::TextMirror(words[0]))))
        ui::sendChar(&reader(), QChar::fromLatin1(ch));
    ASSERT_EQ(next(), 0);
    // This reader's first row stands at 361, where the sayings reader has 384.
    EXPECT_EQ(outline("SearchShp1")[2].toInt(), 361);
    key(Qt::Key_Home);  // Home acts here with the panel open
    EXPECT_EQ(field("MatnTop"), 0);
}

struct EscCase {
    const char* name;
    int panelKey;                   // opens the panel
    Qt::KeyboardModifiers modifiers;
    const char* panelField;
    bool typed;
};

class Escape : public SearchFixture, public testing::WithParamInterface<EscCase> {};

TEST_P(Escape, EmptiesATypedQueryFirstThenClosesThePanel) {
    const EscCase& p = GetParam();
    openSayings();
    choose(2);
    key(p.panelKey, p.modifiers);
    ASSERT_TRUE(f()[p.panelField].toBool());
    if (p.typed) type(U"صبر");
    if (p.typed) {
        key(Qt::Key_Escape);
        EXPECT_TRUE(f()["Query"].toString().isEmpty());
        EXPECT_TRUE(f()[p.panelField].toBool()) << "the first Escape only empties the query";
    }
    key(Qt::Key_Escape);
    EXPECT_FALSE(f()[p.panelField].toBool());
    // The press that closed the panel must not have closed the reader as well.
    EXPECT_TRUE(reader().isOnTop());
}

INSTANTIATE_TEST_SUITE_P(
    Sayings, Escape,
    testing::Values(EscCase{"SearchTyped", Qt::Key_F3, Qt::NoModifier, "SearchPnl", true},
                    EscCase{"SearchEmpty", Qt::Key_F3, Qt::NoModifier, "SearchPnl", false},
                    // Keys typed while the save panel is open fill the hidden query.
                    EscCase{"SaveTyped", Qt::Key_S, Qt::ControlModifier, "SavePnl", true},
                    EscCase{"PrintTyped", Qt::Key_P, Qt::ControlModifier, "PrintPnl", true}),
    [](const testing::TestParamInfo<EscCase>& i) { return std::string(i.param.name); });

TEST_F(SearchFixture, ClosingThePanelAfterAHitStartsTheNextSearchAtLineZero) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"رزق");
    ASSERT_EQ(next(), 2);
    click("SearchExitLbl");
    // Both the line and the word position go back to 0; with one of them kept, the next search
    // would start past the beginning.
    EXPECT_EQ(field("SearchLine"), 0);
    EXPECT_EQ(field("SearchNextWord"), 0);
    EXPECT_FALSE(outline("SearchShp1")[0].toBool());
    choose(3);
    key(Qt::Key_F3);
    EXPECT_TRUE(f()["Query"].toString().isEmpty());
    type(U"التحمل");
    EXPECT_EQ(next(), 1);
}

TEST_F(SearchFixture, ATypedQueryStopsAtTheCaptionsWidthWithTheCaretAtItsLeft) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"ب");
    const QRect caption = c("SearchLbl")->geometry();
    const int one = QFontMetrics(ui::titleFont(ui::kTahomaGlyphs, 15))
                        .horizontalAdvance(ui::glyphString(control<ui::TextLabel>(5, "SearchLbl")->caption()));
    // The text is right-aligned, so the caret stands at the right edge less the text width and 2:
    // with left 100, width 200 and a letter of 8 that is 290.
    EXPECT_EQ(c("SearchCursorPnl")->x(), caption.left() + caption.width() - one - 2);
    for (int i = 0; i < 80; ++i) type(U"م");
    const int kept = f()["Query"].toString().size();
    EXPECT_LT(kept, 81);
    type(U"م");
    EXPECT_EQ(f()["Query"].toString().size(), kept);
    key(Qt::Key_Backspace);
    EXPECT_EQ(f()["Query"].toString().size(), kept - 1);
}

struct EnglishCase {
    const char* name;
    const char* query;
    bool exact;
    // The first hits only: without kNotice at the end a case says nothing of later ones.
    std::vector<int> lines;
};

class EnglishHits : public SearchFixture, public testing::WithParamInterface<EnglishCase> {};

// The English page of topic 3 begins "Patience", "", "1. The merit of patience", "Patience is like medicine:
// ... once you", "are well.".
TEST_P(EnglishHits, SearchTheEnglishText) {
    const EnglishCase& p = GetParam();
    openSayings();
    choose(2);
    // The English text has to be showing when F3 opens the panel, as that sets the language of the
    // query.
    key(Qt::Key_E, Qt::ControlModifier);
    key(Qt::Key_F3);
    ASSERT_TRUE(f()["EnglishQuery"].toBool()) << "the English text switches the query to English";
    if (p.exact) click("MotabeqLbl");
    typeLatin(p.query);
    EXPECT_EQ(f()["SearchEdit"].toString(), p.query);
    EXPECT_EQ(presses(static_cast<int>(p.lines.size())), p.lines);
}

INSTANTIATE_TEST_SUITE_P(Sayings, EnglishHits,
                         testing::Values(EnglishCase{"SimilarIgnoresCase", "patience", false, {0, 2, 3}},
                                         EnglishCase{"ExactKeepsCase", "patience", true, {2}},
                                         EnglishCase{"ExactCapital", "Patience", true, {0, 3}},
                                         EnglishCase{"PhraseAcrossLines", "you are", false, {3}}),
                         [](const testing::TestParamInfo<EnglishCase>& i) { return std::string(i.param.name); });

TEST_F(SearchFixture, AnEnglishPhraseIntoTheNextLineGetsASecondFrameAtTheLeft) {
    openSayings();
    choose(2);
    key(Qt::Key_E, Qt::ControlModifier);
    key(Qt::Key_F3);
    typeLatin("you are");
    ASSERT_EQ(next(), 3);
    EXPECT_TRUE(outline("SearchShp2")[0].toBool());
    // English lines start at the left, so the second frame has a fixed left edge, where the Arabic
    // one has a fixed right edge.
    EXPECT_EQ(outline("SearchShp2")[1].toInt(), 133);
    // Closing the panel turns the query back to Arabic.
    click("SearchExitLbl");
    EXPECT_FALSE(f()["EnglishQuery"].toBool());
}

TEST_F(SearchFixture, AnEnglishQueryOverTheArabicTextSearchesNothing) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"صبر");
    click("EnImg");
    ASSERT_TRUE(f()["EnglishQuery"].toBool());
    typeLatin("patience");
    key(Qt::Key_Down);
    EXPECT_EQ(next(), 1) << "the text stays where it was";
    EXPECT_FALSE(outline("SearchShp1")[0].toBool());
}

TEST_F(SearchFixture, TheOutlinesBlinkWhileThePanelIsOpenAndHideWhenItIsNot) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"رزق");
    ASSERT_EQ(next(), 2);
    ui::Timer* blink = timer(5, "SearchTmr1");
    // fire() runs the timer's step at once, so the test waits for no clock; two steps make a full
    // blink.
    blink->fire();
    EXPECT_FALSE(outline("SearchShp1")[0].toBool());
    blink->fire();
    EXPECT_TRUE(outline("SearchShp1")[0].toBool());
    key(Qt::Key_S, Qt::ControlModifier);  // the save panel closes the search panel
    ASSERT_FALSE(f()["SearchPnl"].toBool());
    blink->fire();
    blink->fire();
    EXPECT_FALSE(outline("SearchShp1")[0].toBool());
}

struct StepCase {
    const char* name;
    // Gets the fixture as an argument, because the steps are lambdas outside the class; the
    // helpers they call have to stay public.
    std::function<void(SearchFixture&)> step;
    bool hides;
};

class TextSteps : public SearchFixture, public testing::WithParamInterface<StepCase> {};

TEST_P(TextSteps, HideTheOutlineOrNot) {
    openSayings();
    choose(2);
    key(Qt::Key_F3);
    type(U"صبر");
    ASSERT_EQ(next(), 0);
    GetParam().step(*this);
    // Outline and timer go together: a step that moves the text stops both, a step of the list
    // leaves both alone.
    EXPECT_EQ(outline("SearchShp1")[0].toBool(), !GetParam().hides);
    EXPECT_EQ(timer(5, "SearchTmr1")->enabled(), !GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(
    Sayings, TextSteps,
    testing::Values(StepCase{"DownKey", [](SearchFixture& t) { t.key(Qt::Key_Down); }, true},
                    StepCase{"LineButton", [](SearchFixture& t) { t.click("MatnScollDownLbl"); }, true},
                    StepCase{"WheelOverTheText",
                             [](SearchFixture& t) {
                                 // The pointer is put over the control before the wheel turns.
                                 // This case and the next differ in the control under it, text or
                                 // list.
                                 ui::sendMove(t.c("MatnLbl2"), {100, 10});
                                 ui::sendWheel(t.c("MatnLbl2"), {100, 10}, -1);
                             },
                             true},
                    StepCase{"WheelOverTheList",
                             [](SearchFixture& t) {
                                 ui::sendMove(t.c("ListLbl2"), {100, 10});
                                 ui::sendWheel(t.c("ListLbl2"), {100, 10}, -1);
                             },
                             false},
                    StepCase{"ListStep", [](SearchFixture& t) { t.key(Qt::Key_Down, Qt::ControlModifier); }, false}),
    [](const testing::TestParamInfo<StepCase>& i) { return std::string(i.param.name); });

struct DragCase {
    const char* name;
    int openKey;
    Qt::KeyboardModifiers modifiers;
    const char* panel;
    const char* handle;  // the background that takes the press
    QSize size;
};

class Drag : public SearchFixture, public testing::WithParamInterface<DragCase> {};

TEST_P(Drag, ThePanelFollowsFreelyAndRestsEightPixelsInside) {
    const DragCase& p = GetParam();
    openSayings();
    choose(2);
    key(p.openKey, p.modifiers);
    ui::Control* handle = c(p.handle);
    ui::Control* panel = c(p.panel);
    const QPoint start = panel->pos();
    ui::sendPress(handle, {20, 20});
    ui::sendMove(handle, {20 + 600, 20 + 300}, Qt::LeftButton);
    EXPECT_EQ(panel->pos(), start + QPoint(600, 300)) << "no clamping while dragging";
    // The panel has followed the pointer, so the pointer is at {20, 20} of the handle again; {620,
    // 320} would now lie another 600 and 300 further on.
    ui::sendRelease(handle, {20, 20});
    // For the search panel, 800 - 8 - 299 = 493 and 600 - 8 - 173 = 419; for the two others the
    // top is 600 - 8 - 104 = 488.
    EXPECT_EQ(panel->pos(), QPoint(800 - 8 - p.size.width(), 600 - 8 - p.size.height()));
    ui::sendPress(handle, {20, 20});
    ui::sendMove(handle, {20 - 900, 20 - 700}, Qt::LeftButton);
    ui::sendRelease(handle, {20 - 900, 20 - 700});
    // The drag would put the search panel at -407, -281; both are brought up to 8.
    EXPECT_EQ(panel->pos(), QPoint(8, 8));
}

INSTANTIATE_TEST_SUITE_P(
    Sayings, Drag,
    testing::Values(DragCase{"Search", Qt::Key_F3, Qt::NoModifier, "SearchPnl", "SearchImg1", {299, 173}},
                    DragCase{"Save", Qt::Key_S, Qt::ControlModifier, "SavePnl", "SavePnl", {299, 104}},
                    DragCase{"Print", Qt::Key_P, Qt::ControlModifier, "PrintPnl", "PrintPnl", {299, 104}}),
    [](const testing::TestParamInfo<DragCase>& i) { return std::string(i.param.name); });

TEST_F(SearchFixture, SavingAfterTheWalkSavesTheTitleTheSearchReached) {
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    ui::ScriptedDialogs* dialogs = scripted.get();
    ctx().dialogs = std::move(scripted);
    QTemporaryDir out;
    // The path has to be set before Return, which asks the dialog for it. The bytes are returned
    // so that two files can be compared.
    auto saved = [&](const QString& name) {
        dialogs->nextSavePath = out.filePath(name);
        key(Qt::Key_S, Qt::ControlModifier);
        key(Qt::Key_Return);
        QFile file(out.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    openSayings();
    choose(1);
    key(Qt::Key_F3);
    click("SearchAllTitlesLbl");
    type(U"الجبل");
    ASSERT_EQ(next(), 0);
    const QByteArray afterWalk = saved("walk.txt");
    // Saving leaves the save panel open, so it is closed before a row is chosen.
    key(Qt::Key_Escape);
    choose(6);  // the list stepped down once on the walk: row 6 is title 7
    ASSERT_EQ(field("TitleNum"), 7);
    const QByteArray chosen = saved("chosen.txt");
    // Two empty files would be equal too.
    EXPECT_FALSE(afterWalk.isEmpty());
    EXPECT_EQ(afterWalk, chosen);
}

}  // namespace
}  // namespace readers
