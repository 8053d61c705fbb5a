/*
 * Adds to TopicReader a loop of movies and a switch between the Arabic title and the topic's
 * English page. FormShow draws an order, sets the position to 1 and calls SelectHadith; after that
 * the timer or the two saying buttons move SayingIndex and call it again, until FormClose stops
 * the timer. EnglishMode is the other shared state: EnglishImgClick turns it for both the button
 * and the keys, and the print and save inputs read it. Content files are found by adding the topic
 * or saying number to a fixed base.
 */
#include "readers/titles_form.h"

#include <QFontMetricsF>

#include "content/app_dir.h"
#include "content/content_error.h"
#include "content/line_file.h"
#include "readers/english_advance.h"
#include "readers/layout/titles_form_layout.h"
#include "readers/title_save_text.h"
#include "readers/title_texts.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"
#include "ui/text_label.h"

namespace readers {

namespace L = layout::TTitlesForm;

namespace {

TopicReader::Geometry readerGeometry() {
    TopicReader::Geometry g;
    g.ListLbl = L::ListLbl;
    g.MatnLbl = L::MatnLbl;
    g.ListUpLbl = L::ListUpLbl;
    g.ListDownLbl = L::ListDownLbl;
    g.MatnGauge = L::MatnGauge;
    g.MatnScollUpLbl = L::MatnScollUpLbl;
    g.MatnScollDownLbl = L::MatnScollDownLbl;
    g.PrintImg = L::PrintImg;
    g.SaveImg = L::SaveImg;
    g.SearchImg = L::SearchImg;
    g.ExitImg = L::ExitImg;
    g.SavePnl = L::SavePnl;
    g.PrintPnl = L::PrintPnl;
    g.print = kSayingsPrint;
    g.SearchPnl = L::SearchPnl;
    g.EndSearchPnl = L::EndSearchPnl;
    g.SearchShp1Top = L::SearchShp1Top;
    g.SearchShp2Top = L::SearchShp2Top;
    g.englishQuery = true;
    g.noticeJumps = true;
    return g;
}

// For topic 2 the titles are file 285, the texts file 385 and the English page file 485.
constexpr int kTitlesFile = 283;   // + topic
constexpr int kTextsFile = 383;    // + topic
constexpr int kEnglishFile = 483;  // + topic
// A base, not a file of its own: sayings 1 to 13 are files 584 to 596.
constexpr int kFirstSaying = 583;  // + the saying's number 1..13
constexpr int kNoEnglishTopic = 7;
constexpr int kBiographyMenu = 4;
constexpr int kTopicNamesFile = 398;

// A read error passes through to the callers, which catch ContentError and report it.
std::vector<QByteArray> linesOf(const std::filesystem::path& path) {
    std::vector<QByteArray> out;
    for (const std::string& s : content::readLines(path)) out.push_back(QByteArray::fromStdString(s));
    return out;
}

}  // namespace

TTitlesForm::TTitlesForm(app::AppContext& context) : TopicReader(context, 5, readerGeometry()) {
    EnglishImg = new ui::ImageControl(this, "EnglishImg", L::EnglishImg);
    EnglishImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        // With a picture already on, a move changes nothing, so the pressed frame 1 is not
        // replaced by the hover frame 0 while the button is held.
        if (EnglishImg->hasPicture()) return;
        HideAllImages();
        EnglishImg->showFrame(IconsImageList, 0);
    };
    EnglishImg->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) EnglishImg->showFrame(IconsImageList, 1);
    };
    EnglishImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) EnglishImg->showFrame(IconsImageList, 0);
    };
    EnglishImg->onClick = [this](ui::Control&) { EnglishImgClick(); };
    // A quick second click is a double click, and it toggles as well.
    EnglishImg->onDblClick = [this](ui::Control&) { EnglishImgClick(); };

    // The number is the hover frame and the pressed frame follows it: 0 and 1 for next, 2 and 3
    // for previous.
    makeSayingButton(NextHadithImg, "NextHadithImg", L::NextHadithImg, 0);
    makeSayingButton(PreviousHadithImg, "PreviousHadithImg", L::PreviousHadithImg, 2);
    NextHadithImg->onClick = [this](ui::Control&) { NextHadithImgClick(); };
    PreviousHadithImg->onClick = [this](ui::Control&) { PreviousHadithImgClick(); };

    Sw = new ui::VideoPanel(this, "Sw", L::Sw);
    Sw->setAttribute(Qt::WA_TransparentForMouseEvents);
    Sw->hide();
    m_sw = context.media->createMovie("TTitlesForm.Sw");
    m_sw->setDisplay(Sw);
    m_sw->setInputEnabled(false);
    // The watcher asks for every millisecond; ui::Timer runs it as often as the display changes.
    SwTimer = new ui::Timer(this, "SwTimer", 1, [this] { SwTimerTimer(); });

    fillStrip(Next_PreviousHadithImageList, "S018");
    // Gives the order its 13 places before the first showing; they hold 0, which is no saying,
    // until MakeRandom fills them.
    SayingOrder.assign(kSayings, 0);
}

// Sw is a child widget and is destroyed after this body has run, so the movie lets go of it while
// it still exists.
TTitlesForm::~TTitlesForm() { m_sw->setDisplay(nullptr); }

void TTitlesForm::makeSayingButton(ui::ImageControl*& button, const char* name, const QRect& where, int frame) {
    button = new ui::ImageControl(this, name, where);
    // The handlers outlive this call, so they capture a copy of the pointer and not the reference
    // parameter.
    ui::ImageControl* b = button;
    // The saying buttons light without resetting the other hovers.
    b->onMouseMove = [this, b, frame](ui::Control&, const ui::MouseArgs&) {
        if (!b->hasPicture()) b->showFrame(Next_PreviousHadithImageList, frame);
    };
    b->onMouseDown = [this, b, frame](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) b->showFrame(Next_PreviousHadithImageList, frame + 1);
    };
    b->onMouseUp = [this, b, frame](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) b->showFrame(Next_PreviousHadithImageList, frame);
    };
}

void TTitlesForm::FormShow() {
    // Closing brings the background to the front, so it has to go below the other controls again
    // here.
    BackImg->lower();
    Sw->show();
    Sw->raise();
    // The order must be drawn and the position set before SelectHadith, which looks up the saying
    // through both.
    MakeRandom();
    SayingIndex = 1;
    SelectHadith();
    // Topic 3 gives "S049".
    m_backPicture = QString("S0%1").arg(topic() + 46);
    EnglishMode = false;
    startPanes(topic() + kTitlesFile, topic() + kTextsFile);
    EnglishImg->setVisible(topic() != kNoEnglishTopic);
    TitleScreen::FormShow();  // history, music
    Repaint();
}

void TTitlesForm::MakeRandom() {
    // Afresh at every showing, so two visits seldom show the sayings in the same order.
    context().random.seed(std::random_device{}());
    SayingOrder = makeSayingOrder(context().random);
}

void TTitlesForm::SelectHadith() {
    m_sw->setInputEnabled(false);
    // FormClose stops the watcher, so the selection made at the next showing has to start it
    // again.
    SwTimer->start();
    // SayingIndex is a place in the order, counted from 1, not the saying's own number. If the
    // first place holds 9, position 1 plays file 592.
    const int number = SayingOrder[static_cast<std::size_t>(SayingIndex - 1)] + kFirstSaying;
    m_sw->setMovie(QString::fromStdString(content::dataPath(state().AppDir, number).string()));
}

void TTitlesForm::SwTimerTimer() {
    // A movie that could not be loaded has no frames and never reaches an end: it stays until stepped past.
    if (m_sw->totalFrames() > 0 && m_sw->totalFrames() == m_sw->currentFrame() + 1) {
        SayingIndex = nextSaying(SayingIndex);
        SelectHadith();
    }
}

void TTitlesForm::NextHadithImgClick() {
    SayingIndex = nextSaying(SayingIndex);
    SelectHadith();
}

// Stepping back follows the drawn order too, from place 1 round to place 13.
void TTitlesForm::PreviousHadithImgClick() {
    SayingIndex = previousSaying(SayingIndex);
    SelectHadith();
}

// The file is read and wrapped anew at each switch to English. A failed read is reported and gives
// an empty page, while EnglishMode stays on.
std::vector<QByteArray> TTitlesForm::englishPage() const {
    std::vector<QByteArray> paragraphs;
    try {
        for (const std::string& s : content::readLines(content::dataPath(state().AppDir, topic() + kEnglishFile)))
            paragraphs.push_back(QByteArray::fromStdString(s));
    } catch (const content::ContentError& e) {
        ui::reportError(QString::fromStdString(e.what()));
        return {};
    }
    // The family and pixel size must stay the same as in englishRows: the lines are broken by this
    // font's widths, and rows drawn in another would not fit the measured width.
    QFont font(ui::kTahoma);
    font.setPixelSize(16);
    return wrapGreedy(paragraphs, kEnglishWidth, latin1Advance(QFontMetricsF(font)));
}

void TTitlesForm::englishRows() {
    // Rows are numbered from 1, so the last one is rows() itself.
    for (int k = 1; k <= matn().rows(); ++k) {
        ui::TextLabel* row = matn().row(k);
        row->setFontFamily(ui::kTahoma);
        row->setPixelSize(16);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TTitlesForm::EnglishImgClick() {
    EnglishMode = !EnglishMode;
    // The outlines frame a hit in the text being replaced, so they go before the new page is set.
    searchPanel().hideOutlines();
    if (EnglishMode) {
        englishRows();
        setPage(englishPage());
        return;
    }
    // Undoes the font and alignment that englishRows gave the rows, before Arabic text is put into
    // them.
    arabicRows();
    // A chosen title still in view is brought back by repeating the click on its row.
    if (ListRow >= 1 && ListRow <= list().rows()) {
        ListLbl1Click(ListRow);
    } else if (TitleNum != 0) {
        // The chosen title is scrolled out of the list view (its row number then says 0 or 7, so the title
        // number tells whether one is chosen): its own page comes back, the list stays.
        setPage(titleBody(Texts, TitleNum));
    } else {
        // No title is chosen, so the English page gives way to an empty one.
        setPage({});
    }
}

QByteArray TTitlesForm::topicName() const {
    // Line T of the names file (counted from 0) names topic T.
    try {
        const auto names = linesOf(content::dataPath(state().AppDir, kTopicNamesFile));
        if (topic() >= 0 && topic() < static_cast<int>(names.size())) return names[static_cast<std::size_t>(topic())];
    } catch (const content::ContentError& e) {
        ui::reportError(QString::fromStdString(e.what()));
    }
    // Reached when the file could not be read or has no line for this topic; the save header and
    // the print section then work with an empty name.
    return {};
}

std::string TTitlesForm::headerPrefix() const { return sayingsHeaderPrefix(topicName()); }

QByteArray TTitlesForm::printSection() const { return topicName(); }

TitlePrintInput TTitlesForm::printInput() const {
    TitlePrintInput in = TopicReader::printInput();
    in.english = EnglishMode;
    return in;
}

TitleSaveInput TTitlesForm::saveInput() const {
    TitleSaveInput in = TopicReader::saveInput();
    in.english = EnglishMode;
    if (EnglishMode) {
        try {
            // The file's lines go in as they are, not wrapped to the row width as englishPage does
            // for the screen.
            in.englishFile = linesOf(content::dataPath(state().AppDir, topic() + kEnglishFile));
        } catch (const content::ContentError& e) {
            ui::reportError(QString::fromStdString(e.what()));
        }
    }
    return in;
}

bool TTitlesForm::readerKey(int key, Qt::KeyboardModifiers modifiers) {
    // The modifiers must be Ctrl alone, so Ctrl+Shift+E is not taken. The button's visibility also
    // shuts the keys off for topic 7, which has no English page.
    if (modifiers != Qt::ControlModifier || !EnglishImg->isVisible()) return false;
    if (key == Qt::Key_E && !EnglishMode) {
        EnglishImgClick();
        return true;
    }
    // Each key works in one direction only: Ctrl+A in Arabic mode returns false and is left to the
    // caller, as is Ctrl+E in English mode.
    if (key == Qt::Key_A && EnglishMode) {
        EnglishImgClick();
        return true;
    }
    return false;
}

void TTitlesForm::HideAllImages() {
    TopicReader::HideAllImages();
    // Clearing the picture also rearms the hover, since the move handlers light a button only
    // while it has none.
    if (EnglishImg) EnglishImg->clear();
    if (NextHadithImg) NextHadithImg->clear();
    if (PreviousHadithImg) PreviousHadithImg->clear();
}

void TTitlesForm::FormClose() {
    clearPage();
    EnglishMode = false;
    // The biography menu's buttons may still show the look they had when this screen was opened from it.
    if (app::TitleScreen* menu = context().madeScreen(kBiographyMenu)) menu->HideAllImages();
    // Stopped before the movie is released, so that no tick can step to the next saying and load
    // it into a closed screen.
    SwTimer->stop();
    m_sw->release();  // loaded again on the next show; its mpv handle and buffers go meanwhile
    Sw->hide();
    TitleScreen::FormClose();  // hover reset, history, music, background to the front, transition, repaint
}

QJsonObject TTitlesForm::fields() const {
    QJsonObject o = TopicReader::fields();
    o["CurrentTopic"] = state().CurrentTopic;
    o["EnglishMode"] = EnglishMode;
    o["SayingIndex"] = SayingIndex;
    // The saying's number at the current place, next to the place itself above; SayingIndex must
    // be within 1 to 13 for the lookup.
    o["Saying"] = SayingOrder[static_cast<std::size_t>(SayingIndex - 1)];
    o["EnglishImg"] = EnglishImg->isVisible();
    return o;
}

}  // namespace readers
