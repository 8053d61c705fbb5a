/*
 * Builds the list pane, the text pane, the three icon buttons and their panels, then routes mouse,
 * wheel and key events among them. startPanes loads titles and texts and leaves the page empty; a
 * click on a list row goes through ListLbl1Click, which takes that title's body from Texts and
 * hands it to setPage. Page is the gate for the panels, since their buttons do nothing while it is
 * empty. HideAllImages brings button looks and list colours back in line with the open panel and
 * ListRow. WheelTarget remembers which pane the wheel moves.
 */
#include "readers/topic_reader.h"

#include <QWheelEvent>

#include "app/options_form.h"
#include "content/app_dir.h"
#include "content/content_error.h"
#include "content/line_file.h"
#include "readers/title_texts.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"
#include "ui/shape.h"
#include "ui/timer.h"
#include "ui/text_label.h"

namespace readers {

// The parts are joined by callbacks that run later, so one may name a part built further down, as
// the text pane's does with m_search. HideAllImages can be reached before every part exists and
// therefore checks for null. The event filters go on last, because findChildren finds only the
// controls that exist by then.
TopicReader::TopicReader(app::AppContext& context, int tag, const Geometry& g) : TitleScreen(context, tag) {
    makeBackground({});
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        HideAllImages();
        WheelTarget = wheel::None;
    };

    PagedLineView::Spec ls;
    ls.rowPrefix = "ListLbl";
    ls.rows.assign(g.ListLbl.begin(), g.ListLbl.end());
    ls.alignment = Qt::AlignCenter;
    ls.steps = {{"ListUpLbl", "ListDownLbl", g.ListUpLbl, g.ListDownLbl, {}, {}}};
    ls.hoverColour = true;
    m_list = std::make_unique<PagedLineView>(this, ls);
    m_list->plainColour = [this] { return listColour(); };
    m_list->onHoverReset = [this] { HideAllImages(); };
    // A row number of 0 or less takes the wheel away from both panes.
    m_list->onRowMove = [this](int row) { WheelTarget = row > 0 ? wheel::List : wheel::None; };
    // The chosen row follows its entry as the list moves, and leaves 1..6 while the entry is out of view.
    m_list->onTopMoved = [this](int delta) { ListRow -= delta; };
    for (int k = 1; k <= m_list->rows(); ++k)
        m_list->row(k)->onClick = [this, k](ui::Control&) { ListLbl1Click(k); };

    PagedLineView::Spec ms;
    ms.rowPrefix = "MatnLbl";
    ms.rows.assign(g.MatnLbl.begin(), g.MatnLbl.end());
    ms.steps = {{"MatnScollUpLbl", "MatnScollDownLbl", g.MatnScollUpLbl, g.MatnScollDownLbl, "MatnUpTmr", "MatnDownTmr"}};
    ms.gaugeName = "MatnGauge";
    ms.gauge = g.MatnGauge;
    m_matn = std::make_unique<PagedLineView>(this, ms);
    m_matn->plainColour = [this] { return textColour(); };
    m_matn->onHoverReset = [this] { HideAllImages(); };
    m_matn->onRowMove = [this](int row) { WheelTarget = row > 0 ? wheel::Text : wheel::None; };
    m_matn->onLineStepReleased = [this] { m_search->hideOutlines(); };

    // The input is gathered by a callback when the panel asks for it. Calling saveInput here would
    // not reach a derived reader's override, because the derived part is not yet constructed.
    m_save = std::make_unique<TitleSavePanel>(*this, g.SavePnl, [this] { return saveInput(); });
    m_save->onBackgroundMove = [this] {
        HideAllImages();
        WheelTarget = wheel::None;
    };
    m_print = std::make_unique<TitlePrintPanel>(*this, g.PrintPnl, [this] { return printInput(); }, g.print);
    m_print->onBackgroundMove = m_save->onBackgroundMove;
    // Each button uses two neighbouring frames, the even one for hovering and the next for pressed
    // or open: 2 and 3 for print, 4 and 5 for save, 6 and 7 for search.
    makeIconButton(PrintImg, "PrintImg", g.PrintImg, 2);
    makeIconButton(SaveImg, "SaveImg", g.SaveImg, 4);
    makeIconButton(SearchImg, "SearchImg", g.SearchImg, 6);
    SaveImg->onClick = [this](ui::Control&) { SaveImgClick(); };
    PrintImg->onClick = [this](ui::Control&) { PrintImgClick(); };
    SearchImg->onClick = [this](ui::Control&) { SearchImgClick(); };
    fillStrip(IconsImageList, "S010");
    makeAnimatedExit(g.ExitImg);

    TitleSearchPanel::Config ss;
    ss.panel = g.SearchPnl;
    ss.notice = g.EndSearchPnl;
    ss.outlineTop1 = g.SearchShp1Top;
    ss.outlineTop2 = g.SearchShp2Top;
    ss.english = g.englishQuery;
    ss.noticeJumps = g.noticeJumps;
    m_search = std::make_unique<TitleSearchPanel>(*this, ss);
    m_search->onClosed = [this] { SearchImg->clear(); };
    m_search->onBackgroundMove = [this] { WheelTarget = wheel::None; };
    m_homeEndWhileSearching = g.homeEndWhileSearching;

    // The wheel goes to the pane the pointer was last over, whichever control is under the pointer now.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

TopicReader::~TopicReader() = default;

void TopicReader::makeIconButton(ui::ImageControl*& button, const char* name, const QRect& where, int hoverFrame) {
    button = new ui::ImageControl(this, name, where);
    ui::ImageControl* b = button;
    b->onMouseMove = [this, b, hoverFrame](ui::Control&, const ui::MouseArgs&) {
        // A picture already there is the hover, pressed or open look. Leaving early keeps an open
        // button from falling back to its hover frame on the next mouse move.
        if (b->hasPicture()) return;
        // Clearing comes first, so that a pointer going straight from one button to the next does
        // not leave both looking hovered.
        HideAllImages();
        b->showFrame(IconsImageList, hoverFrame);
    };
    b->onMouseDown = [this, b, hoverFrame](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) b->showFrame(IconsImageList, hoverFrame + 1);
    };
}

QColor TopicReader::listColour() const {
    // Black serves while there is no options form. Otherwise the colour is read at each call, so
    // callers get the current choice.
    return context().options ? context().options->ListColor() : QColor(Qt::black);
}

QColor TopicReader::textColour() const {
    return context().options ? context().options->MatnColor() : QColor(Qt::black);
}

// Lines keep their bytes unchanged; copyText converts them when they leave as Unicode. A
// ContentError is reported and gives an empty result, while other exceptions pass through.
std::vector<QByteArray> TopicReader::readFile(int number) const {
    std::vector<QByteArray> out;
    try {
        for (const std::string& s : content::readLines(content::dataPath(state().AppDir, number)))
            out.push_back(QByteArray::fromStdString(s));
    } catch (const content::ContentError& e) {
        // The showing goes on with nothing to list, so the history and the music stay in step.
        ui::reportError(QString::fromStdString(e.what()));
    }
    return out;
}

void TopicReader::startPanes(int titlesFile, int textsFile) {
    closePanels();
    // A notice left over from the last visit would freeze the new panel.
    m_search->EndSearchImgClick(false);
    m_search->resetOptions();
    m_save->SaveThisTitleLblClick(1);
    m_print->PrintThisTitleLblClick(1);
    Titles = readFile(titlesFile);
    m_list->setLines(Titles);
    m_list->setTop(0);
    m_matn->setTop(0);
    // Set after the list's setTop, so any shift that onTopMoved makes to ListRow on the way is
    // overwritten.
    ListRow = 0;
    ClickedRow = 0;
    TitleNum = 0;
    WheelTarget = wheel::None;
    m_list->setSelected({});
    m_matn->gauge()->setProgress(100);
    ShowList();
    Texts = readFile(textsFile);
    arabicRows();
    // With the page empty the save, print and search buttons stay without effect until a title is
    // chosen.
    setPage({});
}

// Titles, Texts and TitleNum stay as they are; only the shown page goes. The panes are stopped
// before their lines are taken away.
void TopicReader::clearPage() {
    closePanels();
    m_list->stopAll();
    m_matn->stopAll();
    Page.clear();
    m_matn->setLines({});
    m_matn->setTop(0);
    ShowMatn();
}

// Call this before setting an Arabic page, because a reader that shows English in the same rows
// may have changed their look.
void TopicReader::arabicRows() {
    for (int k = 1; k <= m_matn->rows(); ++k) {
        ui::TextLabel* row = m_matn->row(k);
        row->setFontFamily(ui::kTahomaGlyphs);
        row->setPixelSize(16);
        row->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TopicReader::setPage(std::vector<QByteArray> lines) {
    Page = std::move(lines);
    m_matn->setLines(Page);
    // Back to the first line, since the offset kept from a longer page could lie past the end of
    // this one.
    m_matn->setTop(0);
    m_matn->gauge()->setProgress(100);
    ShowMatn();
}

// Tries the outlined search line first, then the whole page. The outline and its timer are looked
// up by object name, so these names must match the ones the search panel gives them.
QString TopicReader::copyText() const {
    const auto* outline = findChild<ui::Shape*>("SearchShp1");
    const auto* blink = findChild<ui::Timer*>("SearchTmr1");
    if (outline && blink && blink->enabled()) {
        for (int k = 1; k <= m_matn->rows(); ++k) {
            const ui::TextLabel* row = m_matn->row(k);
            // The x value is taken from the row itself, so only the height of the outline's centre
            // decides which row it marks. Empty rows are passed over.
            if (row->geometry().contains(row->x() + 1, outline->geometry().center().y()) && !row->caption().isEmpty())
                return row->unicodeText();
        }
    }
    if (Page.empty()) return {};
    // The rows share one font, so the first row's family tells how to decode every line of the
    // page.
    const QString family = m_matn->row(1)->font().family();
    QStringList lines;
    // TitleNum counts from 1, so title 7 is Titles[6]. The range check leaves the name out when
    // nothing is chosen.
    if (!englishShown() && TitleNum >= 1 && TitleNum <= static_cast<int>(Titles.size()))
        lines << ui::unicodeText(Titles[static_cast<std::size_t>(TitleNum - 1)], m_list->row(1)->font().family());
    for (const QByteArray& l : Page) lines << ui::unicodeText(l, family);
    return lines.join('\n');
}

void TopicReader::ShowList() { m_list->show(); }
void TopicReader::ShowMatn() { m_matn->show(); }
void TopicReader::MatnPercent() { m_matn->percent(); }

// Rows count from 1, and a row without a caption lies past the end of the list and is ignored. The
// search position and outlines are dropped first, as they belong to the page being replaced.
void TopicReader::ListLbl1Click(int row) {
    ui::TextLabel* label = m_list->row(row);
    if (label->caption().isEmpty()) return;
    m_search->resetPosition();
    m_search->hideOutlines();
    arabicRows();
    ListRow = row;
    ClickedRow = row;
    // The list's top is the number of entries scrolled past: with top 6, a click on row 2 chooses
    // title 8.
    TitleNum = m_list->top() + row;
    m_list->setSelected(label->caption());
    for (int k = 1; k <= m_list->rows(); ++k) m_list->row(k)->setColor(listColour());
    label->setColor(Qt::red);
    setPage(titleBody(Texts, TitleNum));
    // Called last, so an override sees the new page and title number.
    titleChosen();
}

// The wanted state is read before anything is closed. The other two panels are closed on both
// paths, which keeps at most one open.
void TopicReader::SearchImgClick() {
    if (Page.empty()) return;
    const bool open = !m_search->isOpen();
    m_save->close();
    m_print->close();
    SaveImg->clear();
    PrintImg->clear();
    if (open) m_search->open();
    else m_search->SearchExitLblClick();
    // HideAllImages may give an open but blank button its hover frame, so the open frame is set
    // after it.
    HideAllImages();
    if (open) SearchImg->showFrame(IconsImageList, 7);
    else SearchImg->clear();
}

void TopicReader::SaveImgClick() {
    if (Page.empty()) return;
    const bool open = !m_save->isOpen();
    // Search is left through its own exit step and not just hidden, as in closePanels.
    if (m_search->isOpen()) m_search->SearchExitLblClick();
    m_print->close();
    PrintImg->clear();
    if (open) m_save->open();
    else m_save->close();
    HideAllImages();
    if (open) SaveImg->showFrame(IconsImageList, 5);
    else SaveImg->clear();
}

// Works like SaveImgClick with the save and print panels exchanged.
void TopicReader::PrintImgClick() {
    if (Page.empty()) return;
    const bool open = !m_print->isOpen();
    if (m_search->isOpen()) m_search->SearchExitLblClick();
    m_save->close();
    SaveImg->clear();
    if (open) m_print->open();
    else m_print->close();
    HideAllImages();
    if (open) PrintImg->showFrame(IconsImageList, 3);
    else PrintImg->clear();
}

// Needs m_save and m_print to exist. SearchImg is not cleared here; the onClosed callback from the
// constructor does that when the search panel reports its closing.
void TopicReader::closePanels() {
    if (m_search && m_search->isOpen()) m_search->SearchExitLblClick();
    m_save->close();
    m_print->close();
    if (SaveImg) SaveImg->clear();
    if (PrintImg) PrintImg->clear();
}

// Hands over copies, so the panel works on the state at the moment it asked. Titles and texts go
// along even when only the shown title is wanted.
TitlePrintInput TopicReader::printInput() const {
    TitlePrintInput in;
    in.allTitles = m_print->allTitles();
    in.page = Page;
    in.texts = Texts;
    in.titles = Titles;
    in.titleNum = TitleNum;
    in.section = printSection();
    return in;
}

TitleSaveInput TopicReader::saveInput() const {
    TitleSaveInput in;
    in.allTitles = m_save->allTitles();
    in.page = Page;
    in.texts = Texts;
    in.titles = Titles;
    in.titleNum = TitleNum;
    in.headerPrefix = headerPrefix();
    return in;
}

void TopicReader::HideAllImages() {
    TitleScreen::HideAllImages();
    // A button keeps its look while its panel is open.
    if (m_search && SearchImg) {
        if (!m_search->isOpen()) SearchImg->clear();
        else if (!SearchImg->hasPicture()) SearchImg->showFrame(IconsImageList, 6);
        m_search->hideImages();
    }
    if (m_save && SaveImg) {
        if (!m_save->isOpen()) SaveImg->clear();
        else if (!SaveImg->hasPicture()) SaveImg->showFrame(IconsImageList, 4);
        m_save->hideImages();
    }
    if (m_print && PrintImg) {
        if (!m_print->isOpen()) PrintImg->clear();
        else if (!PrintImg->hasPicture()) PrintImg->showFrame(IconsImageList, 2);
        m_print->hideImages();
    }
    if (!m_list) return;
    for (int k = 1; k <= m_list->rows(); ++k) m_list->row(k)->setColor(listColour());
    // ListRow may lie outside the rows while the chosen entry is scrolled away. From row 2, moving
    // the top down by 3 gives -1 and no red row; moving back by 3 gives 2 again.
    if (ListRow >= 1 && ListRow <= m_list->rows()) m_list->row(ListRow)->setColor(Qt::red);
}

// Returning true stops the control under the pointer from handling the same wheel turn a second
// time.
bool TopicReader::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Wheel) return TitleScreen::eventFilter(watched, e);
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
}

void TopicReader::wheelEvent(QWheelEvent* e) {
    // Accepted even when nothing moves, so the event does not travel on to a parent widget.
    e->accept();
    // A purely sideways turn has a y of 0 and is ignored. Any other turn moves one line, whatever
    // its size.
    if (e->angleDelta().y() == 0 || !isOnTop()) return;
    const bool up = e->angleDelta().y() > 0;
    PagedLineView* v = WheelTarget == wheel::List ? m_list.get() : WheelTarget == wheel::Text ? m_matn.get() : nullptr;
    if (!v) return;
    // The outlines mark fixed places on the screen, and the lines are about to move from under
    // them.
    if (v == m_matn.get()) m_search->hideOutlines();
    if (up) v->lineUp();
    else v->lineDown();
}

// Setting key to 0 marks it as used. Keys of the panes and panels come first, then readerKey, then
// the base screen; a break in the switch passes the key on to those two.
void TopicReader::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
        if (m_search->isOpen() && !m_homeEndWhileSearching) break;  // the English query box may take them
        if (key == Qt::Key_Home) m_matn->home();
        else m_matn->end();
        key = 0;
        return;
    case Qt::Key_PageUp: m_matn->pageStepUp(); key = 0; return;
    case Qt::Key_PageDown: m_matn->pageStepDown(); key = 0; return;
    case Qt::Key_Up:
        if (ctrl) m_list->lineUp();
        else {
            m_matn->lineUp();
            m_search->hideOutlines();
        }
        key = 0;
        return;
    case Qt::Key_Down:
        if (ctrl) m_list->lineDown();
        else {
            m_matn->lineDown();
            m_search->hideOutlines();
        }
        key = 0;
        return;
    case Qt::Key_Escape:
        if (m_search->isOpen() || m_save->isOpen() || m_print->isOpen()) {
            // Keys typed while a panel is open fill the query; the first Escape empties it.
            if (!m_search->emptyQuery()) {
                closePanels();
                HideAllImages();
            }
            // Used up in both cases, so Escape does not reach the base screen while a panel is
            // open.
            key = 0;
            return;
        }
        break;
    case Qt::Key_Backspace:
        // The character event that follows redraws the caption.
        m_search->backspace();
        return;
    case Qt::Key_F3:
        // F3 only opens the panel; pressing it again does not close it.
        if (!m_search->isOpen()) SearchImgClick();
        key = 0;
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The end notice takes Enter before anything else, or the key would start another search
        // behind it.
        if (m_search->noticeShown()) {
            m_search->EndSearchImgClick(true);
            key = 0;
            return;
        }
        if (m_search->isOpen()) m_search->GoSearchLblClick();
        // enterSaves governs printing as well as saving.
        if (m_save->isOpen() && enterSaves()) m_save->GoSaveLblClick();
        else if (m_print->isOpen() && enterSaves()) m_print->GoPrintLblClick();
        // Enter is used up even when no panel is open.
        key = 0;
        return;
    case Qt::Key_S:
        // A plain S, or Ctrl+S with the panel already open, goes on to readerKey.
        if (ctrl && !m_save->isOpen()) {
            SaveImgClick();
            key = 0;
            return;
        }
        break;
    case Qt::Key_P:
        if (ctrl && !m_print->isOpen()) {
            PrintImgClick();
            key = 0;
            return;
        }
        break;
    default: break;
    }
    if (readerKey(key, modifiers)) {
        key = 0;
        return;
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

// Characters go to the search panel whatever is open; it decides whether to use them.
void TopicReader::FormKeyPress(char& ch) { m_search->FormKeyPress(ch); }

QJsonObject TopicReader::fields() const {
    QJsonObject o = TitleScreen::fields();
    m_search->addFields(o);
    o["TitleNum"] = TitleNum;
    o["ClickedRow"] = ClickedRow;
    o["ListRow"] = ListRow;
    o["ListTop"] = m_list->top();
    // The caption holds glyph bytes and not plain text, so it is written as hex digits to pass
    // through JSON unchanged.
    o["ListSelected"] = QString::fromLatin1(m_list->selected().toHex());
    o["MatnTop"] = m_matn->top();
    o["PageLines"] = static_cast<int>(Page.size());
    o["Progress"] = m_matn->gauge()->progress();
    o["WheelTarget"] = WheelTarget;
    o["SavePnl"] = m_save->isOpen();
    o["PrintPnl"] = m_print->isOpen();
    return o;
}

}  // namespace readers
