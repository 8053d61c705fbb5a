// The sayings reader on the demo title with a simulated movie: choosing titles, the page rules, English mode,
// the animated sayings, the list and text keys, the wheel and the close.
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

#include "content/app_dir.h"
#include "content/line_file.h"
#include "media/fake_movie.h"
#include "readers/title_texts.h"
#include "text/unicode_text.h"
#include "readers/titles_form.h"
#include "title_fixture.h"
#include "ui/glyph_text.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace readers {
namespace {

// Drives the form only through simulated clicks, keys, wheel turns and hand-fired timers, then
// reads the outcome from its controls and its named fields.
class Sayings : public app::test::TitleFixture {
protected:
    // The topic must be set before screen 5 is shown, because showing the form is what lists that
    // topic's titles. Screens 3 and 4 come first so that the history holds the path a user would
    // have taken.
    void open(int topic) {
        show(3);
        show(4);
        ctx().state.CurrentTopic = topic;
        show(5);
    }
    TTitlesForm& form() { return static_cast<TTitlesForm&>(*screen(5)); }
    // The cast is unchecked: it relies on the fixture having given the form a simulated movie.
    media::FakeMovie& movie() { return static_cast<media::FakeMovie&>(form().movie()); }
    // Rows are numbered from 1, so prefix "ListLbl" with k = 2 finds the control "ListLbl2".
    ui::TextLabel* row(const char* prefix, int k) {
        return control<ui::TextLabel>(5, (QString(prefix) + QString::number(k)).toLatin1().constData());
    }
    int field(const char* name) { return form().fields()[name].toInt(); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(&form(), k, m); }
    // Clicks a row of the view, not a title number: with ListTop at 4, row 6 is title 10.
    void choose(int r) { ui::sendClick(row("ListLbl", r), {100, 12}); }
    // Reads a numbered data file as raw bytes, so its lines can be compared directly with captions
    // and pages. For topic 3 the tests use 286 for the titles, 386 for the Arabic texts and 486
    // for the English.
    std::vector<QByteArray> file(int n) {
        std::vector<QByteArray> out;
        for (const std::string& s : content::readLines(content::dataPath(ctx().state.AppDir, n)))
            out.push_back(QByteArray::fromStdString(s));
        return out;
    }
    // Translates a place in the shuffled order, counted from 1, into a movie path. The order holds
    // 1 to 13, so the file numbers run from 584 to 596; an entry of 4 gives 587.
    QString sayingFile(int position) {
        const int n = form().sayingOrder()[static_cast<std::size_t>(position - 1)] + 583;
        return QString::fromStdString(content::dataPath(ctx().state.AppDir, n).string());
    }
};

TEST_F(Sayings, ShowingListsTheTopicsTitlesAndStartsTheFirstSaying) {
    open(3);
    const auto titles = file(286);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(row("ListLbl", k)->caption(), titles[static_cast<std::size_t>(k - 1)]);
    // The text pane stays empty until a title is chosen; showing the form chooses none.
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(row("MatnLbl", k)->caption().isEmpty());
    EXPECT_EQ(control(5, "BackImg")->source(), "S049");
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(form().sayingIndex(), 1);
    EXPECT_EQ(movie().movie(), sayingFile(1));
    EXPECT_TRUE(timer(5, "SwTimer")->enabled());
    EXPECT_TRUE(control(5, "EnglishImg")->isVisible());
    EXPECT_EQ(field("Progress"), 100);
}

TEST_F(Sayings, ChoosingATitleShowsItsBodyAndPaintsItsRowRed) {
    open(3);
    choose(2);
    // The expected body comes from the same data file through titleBody, so the test holds no text
    // of its own. It must not be empty, because body[0] is read below.
    const auto body = titleBody(file(386), 2);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(form().page(), body);
    EXPECT_EQ(field("TitleNum"), 2);
    EXPECT_EQ(field("ListRow"), 2);
    EXPECT_EQ(row("MatnLbl", 1)->caption(), body[0]);
    EXPECT_EQ(row("ListLbl", 2)->color(), QColor(Qt::red));
    EXPECT_NE(row("ListLbl", 1)->color(), QColor(Qt::red));
}

// Ctrl+C copies the chosen title, its name then its text, as Unicode; in English mode the English text.
TEST_F(Sayings, CopyTakesTheChosenTitleAsUnicode) {
    open(3);
    // Puts a known text on the clipboard before each copy, so a copy that did nothing can be told
    // from one that took the wrong text.
    const auto copied = [this] {
        QGuiApplication::clipboard()->setText("before");
        key(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    };
    EXPECT_EQ(copied(), "before");  // nothing chosen, nothing copied
    choose(2);
    // Stored lines hold glyph codes, not letters. The expected text is converted, composed to
    // normalization form C and trimmed line by line, since the clipboard text is compared exactly.
    const auto unicode = [](const QByteArray& glyphs) {
        const std::u32string u = text::glyphsToUnicode(glyphs.toStdString());
        return QString::fromUcs4(u.data(), qsizetype(u.size())).normalized(QString::NormalizationForm_C).trimmed();
    };
    QStringList expected{unicode(file(286)[1])};
    for (const QByteArray& l : titleBody(file(386), 2)) expected << unicode(l);
    const QString text = copied();
    EXPECT_EQ(text, expected.join('\n'));
    // U+E000 to U+F8FF is the private use area: a character from it would be a glyph code that
    // escaped conversion. The next check makes sure that real Arabic letters came out.
    EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() < 0xF900; }));
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; }));
    // The title stays chosen in English mode, but the copy now takes the page's lines alone,
    // without the title's name in front.
    key(Qt::Key_E, Qt::ControlModifier);
    QStringList english;
    for (const QByteArray& l : form().page()) english << QString::fromLatin1(l).trimmed();
    EXPECT_EQ(copied(), english.join('\n'));
}

TEST_F(Sayings, TheChosenRowFollowsItsTitleAsTheListMoves) {
    open(3);
    choose(1);
    // The list moves from top 0 to top 1, so title 1 would stand in row 1 - 1 = 0. Row 0 means out
    // of view, and no row may then be red.
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(field("ListTop"), 1);
    EXPECT_EQ(field("ListRow"), 0) << "scrolled out of view";
    for (int k = 1; k <= 6; ++k) EXPECT_NE(row("ListLbl", k)->color(), QColor(Qt::red)) << k;
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(field("ListRow"), 1);
    EXPECT_EQ(row("ListLbl", 1)->color(), QColor(Qt::red));
    // Choosing after a scroll counts from the top of the view.
    for (int i = 0; i < 10; ++i) key(Qt::Key_Down, Qt::ControlModifier);
    // Ten presses ask for more than the list allows: ten titles less six visible rows stop the top
    // at 4.
    EXPECT_EQ(field("ListTop"), 4) << "ten titles: the last full view starts at 4";
    choose(6);
    EXPECT_EQ(field("TitleNum"), 10);
}

TEST_F(Sayings, TextKeysMoveThePageAndTheGauge) {
    open(3);
    choose(3);
    const int count = static_cast<int>(form().page().size());
    // With six lines or fewer the page could not scroll, and the checks below would prove nothing.
    ASSERT_GT(count, 6);
    key(Qt::Key_Down);
    EXPECT_EQ(field("MatnTop"), 1);
    key(Qt::Key_End);
    // MatnTop is the index of the first visible line, so its largest value leaves exactly six
    // lines in view. The gauge runs downwards: 100 at the top, 0 at the end.
    EXPECT_EQ(field("MatnTop"), count - 6);
    EXPECT_EQ(field("Progress"), 0);
    key(Qt::Key_Home);
    EXPECT_EQ(field("MatnTop"), 0);
    EXPECT_EQ(field("Progress"), 100);
    key(Qt::Key_PageDown);
    // The landing line depends on the page length and the default page rule, so it is computed
    // with the form's own helper instead of being written as a number.
    EXPECT_EQ(field("MatnTop"), pageDown(0, count, 6, PageRule{}));
    key(Qt::Key_PageUp);
    EXPECT_EQ(field("MatnTop"), 0);
}

TEST_F(Sayings, TheWheelGoesToThePaneThePointerWasLastOver) {
    open(3);
    choose(3);
    ASSERT_GT(form().page().size(), 6u);
    ui::sendMove(row("MatnLbl", 2), {10, 10});
    // WheelTarget is 2 for the text pane, 1 for the list and 0 for neither. Pointer moves set it,
    // and the wheel only reads it.
    EXPECT_EQ(field("WheelTarget"), 2);
    // The wheel is sent to the background without a move first, so the target remains the text
    // pane. A turn of -1 goes one line down.
    ui::sendWheel(control(5, "BackImg"), {5, 5}, -1);
    EXPECT_EQ(field("MatnTop"), 1) << "whatever lies under the pointer at the wheel";
    ui::sendMove(row("ListLbl", 3), {10, 10});
    // Title 3 is in row 3 while the list is at the top, so the chosen colour has to win over the
    // blue of the hover.
    EXPECT_EQ(row("ListLbl", 3)->color(), QColor(Qt::red)) << "the chosen row stays red under the pointer";
    ui::sendMove(row("ListLbl", 4), {10, 10});
    EXPECT_EQ(field("WheelTarget"), 1);
    EXPECT_EQ(row("ListLbl", 4)->color(), QColor(Qt::blue));
    ui::sendWheel(row("ListLbl", 4), {10, 10}, -1);
    EXPECT_EQ(field("ListTop"), 1);
    // A move over the background clears the target. The next turn must then leave both panes where
    // the earlier turns put them, at 1.
    ui::sendMove(control(5, "BackImg"), {5, 5});
    EXPECT_EQ(field("WheelTarget"), 0);
    ui::sendWheel(control(5, "BackImg"), {5, 5}, -1);
    EXPECT_EQ(field("ListTop"), 1);
    EXPECT_EQ(field("MatnTop"), 1);
}

TEST_F(Sayings, EnglishShowsTheWholeTopicWrappedToTheRows) {
    open(3);
    choose(2);
    key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(form().englishMode());
    ASSERT_FALSE(form().page().empty());
    // The lines are measured in the page's own face and pixel size; with another font the width
    // limit would say nothing about the wrap.
    QFont font(ui::kTahoma);
    font.setPixelSize(16);
    const QFontMetrics m(font);
    for (const QByteArray& line : form().page())
        EXPECT_LE(m.horizontalAdvance(QString::fromLatin1(line)), TTitlesForm::kEnglishWidth) << line.constData();
    EXPECT_EQ(form().page().front(), file(486).front()) << "a short first paragraph stays one line";
    EXPECT_FALSE(row("MatnLbl", 1)->isGlyphFont());
    EXPECT_EQ(field("MatnTop"), 0);
    // Ctrl+E again does nothing; Ctrl+A brings the chosen title back in Arabic.
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(form().englishMode());
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(form().englishMode());
    EXPECT_TRUE(row("MatnLbl", 1)->isGlyphFont());
    EXPECT_EQ(form().page(), titleBody(file(386), 2));
}

TEST_F(Sayings, ChoosingATitleLeavesEnglish) {
    open(3);
    control(5, "EnglishImg")->show();
    // The button is a second way into English mode beside Ctrl+E, and choosing a title has to
    // leave the mode whichever way it was entered.
    ui::sendClick(control(5, "EnglishImg"), {5, 5});
    ASSERT_TRUE(form().englishMode());
    choose(4);
    EXPECT_FALSE(form().englishMode());
    EXPECT_EQ(form().page(), titleBody(file(386), 4));
    EXPECT_TRUE(row("MatnLbl", 1)->isGlyphFont());
}

TEST_F(Sayings, EnglishOffWithoutAChosenTitleEmptiesThePane) {
    open(3);
    // With no title chosen there is no Arabic body to return to, so leaving English must clear the
    // wrapped text and not keep it.
    key(Qt::Key_E, Qt::ControlModifier);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(form().page().empty());
    EXPECT_TRUE(row("MatnLbl", 1)->caption().isEmpty());
}

TEST_F(Sayings, EnglishOffWithTheChosenTitleOutOfViewShowsThatTitle) {
    open(3);
    choose(1);
    key(Qt::Key_E, Qt::ControlModifier);
    // Scrolling puts the chosen row at 0 while TitleNum stays 1. The Arabic body therefore has to
    // be found by title number; going by the row would lose it.
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form().page(), titleBody(file(386), 1));
    EXPECT_EQ(field("ListTop"), 1) << "the list stays where it is";
    EXPECT_EQ(field("TitleNum"), 1);
}

TEST_F(Sayings, TopicSevenHasNoEnglish) {
    // The missing button is not enough: the key reaches the form directly, so it needs the same
    // refusal.
    open(7);
    EXPECT_FALSE(control(5, "EnglishImg")->isVisible());
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(form().englishMode());
}

TEST_F(Sayings, EachSayingPlaysToItsEndThenTheNextStarts) {
    open(3);
    ui::Timer* sw = timer(5, "SwTimer");
    // The timer does not advance by itself; each tick only looks whether the movie has reached its
    // last frame. Ten frames in, the tick must change nothing.
    movie().advance(10);
    sw->fire();
    EXPECT_EQ(form().sayingIndex(), 1) << "not at its last frame yet";
    movie().finish();
    sw->fire();
    EXPECT_EQ(form().sayingIndex(), 2);
    EXPECT_EQ(movie().movie(), sayingFile(2));
    // The next saying has to begin at its first frame, not at the frame where the last one ended.
    EXPECT_EQ(movie().currentFrame(), 0);
}

TEST_F(Sayings, SayingStepsWrapRound) {
    open(3);
    // Stepping back from position 1 wraps to 13, and the step forward returns to 1. Positions
    // index the shuffled order, so both the index and the file are checked.
    ui::sendClick(control(5, "PreviousHadithImg"), {5, 5});
    EXPECT_EQ(form().sayingIndex(), 13);
    EXPECT_EQ(movie().movie(), sayingFile(13));
    ui::sendClick(control(5, "NextHadithImg"), {5, 5});
    EXPECT_EQ(form().sayingIndex(), 1);
    EXPECT_EQ(movie().movie(), sayingFile(1));
}

TEST_F(Sayings, ButtonLooksFollowThePointer) {
    open(3);
    ui::sendMove(control(5, "SaveImg"), {5, 5});
    // The part after "#" picks a frame of the picture: 4 is the hover look here and 5 the pressed
    // one.
    EXPECT_EQ(control(5, "SaveImg")->source(), "S010#4");
    ui::sendPress(control(5, "SaveImg"), {5, 5});
    EXPECT_EQ(control(5, "SaveImg")->source(), "S010#5");
    ui::sendRelease(control(5, "SaveImg"), {5, 5});
    ui::sendMove(control(5, "NextHadithImg"), {5, 5});
    EXPECT_EQ(control(5, "NextHadithImg")->source(), "S018#0");
    EXPECT_TRUE(control(5, "SaveImg")->hasPicture()) << "the saying buttons reset no other hover";
    // Only a move over the background clears every hover at once, including the one left behind on
    // the save button.
    ui::sendMove(control(5, "BackImg"), {5, 5});
    EXPECT_FALSE(control(5, "SaveImg")->hasPicture());
    EXPECT_FALSE(control(5, "NextHadithImg")->hasPicture());
}

TEST_F(Sayings, EscapeClosesAndResetsTheBiographyMenu) {
    show(3);
    show(4);
    // Hovering a title on screen 4 starts that screen's timer. It must be running beforehand, or
    // finding it stopped after the close would prove nothing.
    ui::sendMove(control(4, "Title3Img"), {10, 10});
    ASSERT_TRUE(timer(4, "TitlesTmr")->enabled());
    ctx().state.CurrentTopic = 3;
    show(5);
    choose(1);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(timer(4, "TitlesTmr")->enabled());
    // Closing takes only its own entry, 5, off the history, so the screen beneath becomes the last
    // one again.
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 4}));
    EXPECT_FALSE(timer(5, "SwTimer")->enabled());
    EXPECT_TRUE(form().page().empty());
    EXPECT_TRUE(row("MatnLbl", 1)->caption().isEmpty());
}

TEST_F(Sayings, EscapeWithTheLeftButtonHeldDoesNotClose) {
    open(3);
    // The press has no release yet, so the left button counts as held when Escape arrives. Once it
    // is released, the same key closes the form.
    ui::sendPress(control(5, "BackImg"), {5, 5});
    key(Qt::Key_Escape);
    EXPECT_TRUE(form().isVisible());
    ui::sendRelease(control(5, "BackImg"), {5, 5});
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
}  // namespace readers
