// The about-the-maker reader on the demo title: off the history, a picture per title, the links' looks, the
// panes and keys it shares with the sayings reader.
#include "content/app_dir.h"
#include "content/line_file.h"
#include "readers/about_tolvane_form.h"
#include "readers/title_texts.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace readers {
namespace {

// Tests screen 20, a reader shown over the main menu, through its rows, links and keys and the
// page it holds. Choosing a row in the ListLbl list fills page() and the MatnLbl rows with that
// title's text and changes the picture in CDImg. Expected titles and texts are read from the
// title's own data files, so the tests do not repeat their wording. Closing must clear the page
// while the screen history and the music stay as they were.
class AboutMaker : public app::test::TitleFixture {
protected:
    void open() {
        show(3);
        show(20);
    }
    // The cast holds only while tag 20 belongs to this form; it gives access to page(), which the
    // tests compare.
    TAboutTolvaneForm& form() { return static_cast<TAboutTolvaneForm&>(*screen(20)); }
    ui::TextLabel* row(const char* prefix, int k) {
        return control<ui::TextLabel>(20, (QString(prefix) + QString::number(k)).toLatin1().constData());
    }
    int field(const char* name) { return form().fields()[name].toInt(); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(&form(), k, m); }
    void choose(int r) { ui::sendClick(row("ListLbl", r), {100, 12}); }
};

TEST_F(AboutMaker, ShowingStaysOffTheHistoryAndShowsTheFirstPicture) {
    open();
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3}));
    EXPECT_EQ(control(20, "CDImg")->source(), "S142#0");
    EXPECT_EQ(control(20, "BackImg")->source(), "S092");
    // File 392 holds the titles one to a line, so row 1 shows titles[0].
    const auto titles = content::readLines(content::dataPath(ctx().state.AppDir, 392));
    EXPECT_EQ(row("ListLbl", 1)->caption(), QByteArray::fromStdString(titles[0]));
    EXPECT_TRUE(row("MatnLbl", 1)->caption().isEmpty());
}

TEST_F(AboutMaker, ChoosingATitleShowsItsTextAndItsPicture) {
    open();
    choose(3);
    std::vector<QByteArray> texts;
    for (const std::string& s : content::readLines(content::dataPath(ctx().state.AppDir, 396)))
        texts.push_back(QByteArray::fromStdString(s));
    const auto body = titleBody(texts, 3);
    // Guards the read of body[0] below and keeps two empty pages from counting as a match.
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(form().page(), body);
    // Picture numbers are one less than title numbers, so title 3 shows #2.
    EXPECT_EQ(control(20, "CDImg")->source(), "S142#2");
    EXPECT_EQ(row("MatnLbl", 1)->caption(), body[0]);
}

TEST_F(AboutMaker, LinksLightUnderThePointerAndOpenAddresses) {
    open();
    ui::sendMove(control<ui::Control>(20, "EMailLbl"), {5, 5});
    EXPECT_TRUE(control(20, "EMailImg")->isVisible());
    ui::sendMove(control(20, "BackImg"), {5, 5});
    EXPECT_FALSE(control(20, "EMailImg")->isVisible());
    EXPECT_TRUE(TAboutTolvaneForm::mailLink().startsWith("mailto:"));
    EXPECT_FALSE(TAboutTolvaneForm::webLink().isEmpty());
}

TEST_F(AboutMaker, CtrlEIsNotAnEnglishKeyHere) {
    open();
    choose(1);
    // This is a copy taken before the key press, so a page replaced by Ctrl+E would differ from
    // it.
    const auto page = form().page();
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(form().page(), page);
    EXPECT_TRUE(row("MatnLbl", 1)->isGlyphFont());
}

TEST_F(AboutMaker, ClosingLeavesTheHistoryAndTheMusicAlone) {
    open();
    const int music = ctx().music->currentFile();
    // A title is chosen first so that there is a page, a picture and a TitleNum for closing and
    // the next showing to reset.
    choose(2);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3}));
    EXPECT_EQ(ctx().music->currentFile(), music);
    EXPECT_TRUE(form().page().empty());
    // The next showing starts afresh.
    show(20);
    EXPECT_EQ(control(20, "CDImg")->source(), "S142#0");
    EXPECT_EQ(field("TitleNum"), 0);
}

}  // namespace
}  // namespace readers
