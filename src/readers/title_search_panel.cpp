/*
 * Connects the controls of a find-next panel to the page scan. Typed keys build Query or fill the
 * edit box; GoSearchLblClick picks the step, and runStep scans the page, and further titles if the
 * scope allows, until showHit outlines a hit or the end notice appears. m_cursor is kept between
 * presses so a search can go on, and resetPosition starts it over. While the notice is up, typing,
 * the option dots and the search button do nothing.
 */
#include "readers/title_search_panel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLineEdit>

#include "readers/layout/title_panels_layout.h"
#include "readers/panel_looks.h"
#include "readers/topic_reader.h"
#include "text/convert3.h"
#include "ui/glyph_text.h"

namespace readers {

namespace P = layout::TitlePanels;

namespace {

constexpr int kCaretBlinkMs = 600;
constexpr int kOutlineBlinkMs = 300;
constexpr int kOutlineHeight = 25;
constexpr int kQueryPixelSize = 15;  // the caption's glyph font, 11 points
constexpr int kCanvasPixelSize = 16; // the text rows' fonts, 12 points

QByteArray bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TitleSearchPanel::TitleSearchPanel(TopicReader& reader, const Config& config) : m_reader(reader), m_config(config) {
    SearchPnl = new ui::Panel(&reader, "SearchPnl", config.panel);
    SearchPnl->setFocusPolicy(Qt::StrongFocus);
    SearchPnl->hide();

    // The background is the drag handle: the panel follows the pointer freely and comes to rest inside the
    // screen when the button is let go.
    SearchImg1 = new ui::ImageControl(SearchPnl, "SearchImg1", P::SearchImg1);
    SearchImg1->showPicture(reader.LoadPicture("S123"), "S123");
    m_drag = PanelDrag(SearchPnl);
    SearchImg1->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) { m_drag.press(a); };
    SearchImg1->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) { backgroundMove(a); };
    SearchImg1->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) { m_drag.release(a); };

    SearchLbl = new ui::TextLabel(SearchPnl, "SearchLbl", P::SearchLbl, ui::kTahomaGlyphs, kQueryPixelSize);
    SearchLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SearchLbl->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    SearchCursorPnl = new ui::Panel(SearchPnl, "SearchCursorPnl", P::SearchCursorPnl);
    SearchCursorPnl->setColor(QColor(0x20, 0x20, 0x20));
    SearchCursorPnl->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    SearchCursorPnl->hide();
    // Each tick flips the caret; during an English query it comes out hidden, as the edit box has
    // a caret of its own.
    SearchTmr = new ui::Timer(&reader, "SearchTmr", kCaretBlinkMs, [this] {
        SearchCursorPnl->setVisible(!EnglishQuery && SearchCursorPnl->isHidden());
    });

    // Without English these controls are not made, so methods that can run in either case test
    // SearchEdit or EnImg before use.
    if (config.english) {
        SearchEdit = new QLineEdit(SearchPnl);
        SearchEdit->setObjectName("SearchEdit");
        SearchEdit->setGeometry(P::SearchEdit);
        SearchEdit->setFont(ui::titleFont(ui::kTahoma, kCanvasPixelSize));
        SearchEdit->setFrame(false);
        SearchEdit->hide();
        EnImg = new ui::ImageControl(SearchPnl, "EnImg", P::EnImg);
        EnImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { showEnFrame(true); };
        EnImg->onClick = [this](ui::Control&) { EnImgClick(); };
        reader.fillStrip(EnImageList, "S143");
        showEnFrame(false);
    }

    auto option = [this](const char* lbl, const char* img, const QRect& lr, const QRect& ir, int tag, bool matching) {
        auto* label = new ui::ImageControl(SearchPnl, lbl, lr);
        auto* dot = new ui::ImageControl(SearchPnl, img, ir);
        for (ui::ImageControl* c : {label, dot}) {
            c->setTag(tag);
            c->onClick = [this, tag, matching](ui::Control&) {
                if (matching) MoshabehLblClick(tag);
                else SearchThisTitleLblClick(tag);
            };
        }
        return dot;
    };
    MoshabehImg = option("MoshabehLbl", "MoshabehImg", P::MoshabehLbl, P::MoshabehImg, 1, true);
    MotabeqImg = option("MotabeqLbl", "MotabeqImg", P::MotabeqLbl, P::MotabeqImg, 2, true);
    SearchThisTitleImg = option("SearchThisTitleLbl", "SearchThisTitleImg", P::SearchThisTitleLbl, P::SearchThisTitleImg, 1, false);
    SearchAllTitlesImg = option("SearchAllTitlesLbl", "SearchAllTitlesImg", P::SearchAllTitlesLbl, P::SearchAllTitlesImg, 2, false);

    // One control takes the pointer and shows the button's looks (the "Lbl" and its "Img" in one).
    reader.fillStrip(ButtonsImageList, "S019");
    GoSearchImg = new ui::ImageControl(SearchPnl, "GoSearchLbl", P::GoSearchLbl);
    ui::setMergedName(GoSearchImg, "GoSearchImg");
    GoSearchImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        // Drawn only on a bare button, so moving with the button held keeps the pressed frame 1.
        if (!noticeShown() && !GoSearchImg->hasPicture()) GoSearchImg->showFrame(ButtonsImageList, 0);
    };
    GoSearchImg->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton && !noticeShown()) GoSearchImg->showFrame(ButtonsImageList, 1);
    };
    GoSearchImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton && !noticeShown()) GoSearchImg->showFrame(ButtonsImageList, 0);
    };
    GoSearchImg->onClick = [this](ui::Control&) { GoSearchLblClick(); };

    SearchExitImg = new ui::ImageControl(SearchPnl, "SearchExitLbl", P::SearchExitLbl);

    ui::setMergedName(SearchExitImg, "SearchExitImg");
    SearchExitImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        if (!SearchExitImg->hasPicture()) SearchExitImg->showOwn(closeButtonLight(SearchExitImg->size()));
    };
    SearchExitImg->onClick = [this](ui::Control&) { SearchExitLblClick(); };

    EndSearchPnl = new ui::Panel(SearchPnl, "EndSearchPnl", config.notice);
    EndSearchImg = new ui::ImageControl(EndSearchPnl, "EndSearchImg", P::EndSearchImg);
    EndSearchImg->showPicture(reader.LoadPicture("S126"), "S126");
    EndSearchImg->onClick = [this](ui::Control&) { EndSearchImgClick(true); };
    EndSearchPnl->hide();

    // The frames start with no width. showHit sets left and width for each hit, while the tops
    // stay fixed because the page is first scrolled to the hit's line.
    const QRect row1 = reader.matn().row(1)->geometry();
    SearchShp1 = ui::makeHitFrame(&reader, "SearchShp1", QRect(row1.left(), config.outlineTop1, 0, kOutlineHeight));
    SearchShp2 = ui::makeHitFrame(&reader, "SearchShp2", QRect(row1.left(), config.outlineTop2, 0, kOutlineHeight));
    // Over the text rows, under the panels, so a frame never covers a panel.
    for (ui::Shape* outline : {SearchShp1, SearchShp2}) outline->stackUnder(SearchPnl);
    SearchTmr1 = new ui::Timer(&reader, "SearchTmr1", kOutlineBlinkMs, [this] { blink(SearchShp1); });
    SearchTmr2 = new ui::Timer(&reader, "SearchTmr2", kOutlineBlinkMs, [this] { blink(SearchShp2); });

    resetOptions();
}

// No handler here runs when the pointer leaves a button, so movement over the background is what
// takes the hover looks away.
void TitleSearchPanel::backgroundMove(const ui::MouseArgs& a) {
    m_drag.move(a);
    hideImages();
    if (EnImg) showEnFrame(false);
    if (onBackgroundMove) onBackgroundMove();
}

// Frames 0 and 1 are the Arabic state at rest and under the pointer, 2 and 3 the English one: an
// English query under the pointer gives 2 + 1 = 3.
void TitleSearchPanel::showEnFrame(bool hover) {
    if (!EnImg) return;
    EnImg->showFrame(EnImageList, (EnglishQuery ? 2 : 0) + (hover ? 1 : 0));
}

void TitleSearchPanel::placeCaret(int left) { SearchCursorPnl->move(left, SearchCursorPnl->y()); }

// A tick that comes after the panel has closed hides the outline instead of flipping it, so it
// cannot come back over the text.
void TitleSearchPanel::blink(ui::Shape* outline) {
    if (isOpen()) outline->setVisible(outline->isHidden());
    else outline->hide();
}

void TitleSearchPanel::clearQuery() {
    Query.clear();
    if (SearchEdit) SearchEdit->clear();
    // Passing false drops the notice and the scan position without the jump to the first title
    // that a click can bring.
    EndSearchImgClick(false);
    SearchLbl->setCaption({});
    placeCaret(P::SearchCursorPnl.left());
}

void TitleSearchPanel::open() {
    m_drag.cancel();
    EndSearchPnl->hide();
    SearchPnl->show();
    SearchPnl->raise();
    SearchPnl->setFocus();
    clearQuery();
    SearchCursorPnl->setVisible(!EnglishQuery);
    SearchTmr->start();
    // Follows the language on the pane. EnImgClick hides the caret shown just above and moves the
    // focus from the panel to the edit box.
    if (m_config.english && m_reader.englishShown() && !EnglishQuery) EnImgClick();
    // EnImgClick leaves the hover frame on, though the pointer need not be there.
    showEnFrame(false);
}

void TitleSearchPanel::SearchExitLblClick() {
    m_drag.cancel();
    SearchPnl->hide();
    SearchTmr->stop();
    hideOutlines();
    resetPosition();
    SearchCursorPnl->hide();
    hideImages();
    if (onClosed) onClosed();
    // The panel is already hidden, so EnImgClick finds it closed and does not show the caret
    // again. onClosed ran before this switch and still saw the English query; the next opening
    // starts from Arabic.
    if (EnglishQuery) EnImgClick();
    showEnFrame(false);
}

void TitleSearchPanel::setDots(ui::ImageControl* on, ui::ImageControl* off) {
    off->clear();
    on->showPicture(m_reader.LoadPicture("S007"), "S007");
}

// Any tag but 2 takes the first of the pair.
void TitleSearchPanel::MoshabehLblClick(int tag) {
    if (noticeShown()) return;
    if (tag == 2) setDots(MotabeqImg, MoshabehImg);
    else setDots(MoshabehImg, MotabeqImg);
}

void TitleSearchPanel::SearchThisTitleLblClick(int tag) {
    if (noticeShown()) return;
    if (tag == 2) setDots(SearchAllTitlesImg, SearchThisTitleImg);
    else setDots(SearchThisTitleImg, SearchAllTitlesImg);
}

void TitleSearchPanel::resetOptions() {
    setDots(MoshabehImg, MotabeqImg);
    setDots(SearchThisTitleImg, SearchAllTitlesImg);
}

// Swaps the two query fields and keeps the text of both. The caret returns only on an open panel;
// the hover frame is drawn since a click means the pointer is there.
void TitleSearchPanel::EnImgClick() {
    if (!SearchEdit) return;
    EnglishQuery = !EnglishQuery;
    SearchEdit->setVisible(EnglishQuery);
    SearchLbl->setVisible(!EnglishQuery);
    if (EnglishQuery) {
        SearchCursorPnl->hide();
        SearchEdit->setFocus();
    } else if (isOpen()) {
        SearchCursorPnl->show();
    }
    showEnFrame(true);
}

// Each Arabic key, even a refused one, rebuilds the caption from the whole of Query. backspace()
// only shortens Query, so its effect shows when a key next comes through here. The scan position
// is not reset, so a changed query goes on from the last place.
void TitleSearchPanel::FormKeyPress(char& ch) {
    const char c = ch;
    ch = 0;  // every character is this panel's, open or not
    if (noticeShown()) return;
    if (EnglishQuery) {
        if (c == 8) SearchEdit->backspace();
        else if (static_cast<unsigned char>(c) >= 32) SearchEdit->insert(QString(QChar::fromLatin1(c)));
        return;
    }
    if (takesQueryCharacter(c)) Query += c;
    const QByteArray caption = bytes(text::Convert3(Query));
    SearchLbl->setCaption(caption);
    const QFontMetrics metrics(ui::titleFont(ui::kTahomaGlyphs, kQueryPixelSize));
    const int width = metrics.horizontalAdvance(ui::glyphString(caption));
    if (width < kQueryMaxWidth) {
        // The text is right-aligned, so the caret stands 2 pixels left of its left edge: a text
        // 100 wide puts it 102 from the label's right end.
        placeCaret(P::SearchLbl.left() + P::SearchLbl.width() - width - 2);
        return;
    }
    // From 236 pixels on, the last key is taken back. The caret has not been moved for it, so
    // redrawing the caption restores the earlier look.
    if (!Query.empty()) Query.pop_back();
    SearchLbl->setCaption(bytes(text::Convert3(Query)));
    QApplication::beep();
}

void TitleSearchPanel::backspace() {
    if (!Query.empty()) Query.pop_back();
}

// False means there was nothing to clear and leaves the notice and the scan position alone, so a
// caller can tell whether the call had an effect.
bool TitleSearchPanel::emptyQuery() {
    if (Query.empty() && (!SearchEdit || SearchEdit->text().isEmpty())) return false;
    clearQuery();
    return true;
}

void TitleSearchPanel::resetPosition() {
    m_cursor = {};
    m_hit.reset();
}

// The timers have to stop too, or the next tick would flip a hidden outline back into view.
void TitleSearchPanel::hideOutlines() {
    SearchTmr1->stop();
    SearchTmr2->stop();
    SearchShp1->hide();
    SearchShp2->hide();
}

void TitleSearchPanel::hideImages() {
    GoSearchImg->clear();
    SearchExitImg->clear();
}

void TitleSearchPanel::GoSearchLblClick() {
    if (noticeShown()) return;
    // Old outlines go before the scan, since the page may scroll away from under them.
    hideOutlines();
    const std::string edit = SearchEdit ? SearchEdit->text().toLatin1().toStdString() : std::string();
    const SearchStep step =
        findNextStep(m_reader.englishShown(), EnglishQuery, edit, SearchLbl->caption().toStdString(), Query);
    if (step != SearchStep::None) runStep(step);
    m_reader.ShowMatn();
    m_reader.MatnPercent();
}

void TitleSearchPanel::runStep(SearchStep step) {
    ScanQuery q;
    const bool english = isEnglishStep(step);
    q.script = english ? ScanScript::English : ScanScript::Glyph;
    // An English step needs EnglishQuery, which EnImgClick sets only when SearchEdit exists, so
    // the pointer needs no test here.
    q.text = english ? SearchEdit->text().toLatin1().toStdString() : SearchLbl->caption().toStdString();
    q.mode = exact() ? MatchMode::Exact : MatchMode::Similar;
    q.alef = m_reader.state().alefMatching();
    // The all-titles scope goes on title after title; each pass chooses a later title, so this ends.
    while (true) {
        // Copied anew on each pass, because nextTitle puts another title's page in the reader.
        std::vector<std::string> lines;
        lines.reserve(m_reader.page().size());
        for (const QByteArray& l : m_reader.page()) lines.push_back(l.toStdString());
        if (const std::optional<ScanHit> hit = scanNext(lines, q, m_cursor)) {
            showHit(*hit, step);
            return;
        }
        const int count = static_cast<int>(m_reader.titles().size());
        // nextTitle runs only if pageEnd allows it, and its failure shows the notice too, so the
        // loop cannot go round without a new title.
        if (pageEnd(allTitles(), step, m_reader.titleNum(), count) == PageEnd::Notice || !nextTitle()) {
            EndSearchPnl->show();
            EndSearchPnl->raise();
            hideImages();
            return;
        }
    }
}

bool TitleSearchPanel::nextTitle() {
    const int before = m_reader.titleNum();
    const NextTitle next = selectNextItem(before, static_cast<int>(m_reader.titles().size()), m_reader.list().top(),
                                          m_reader.listRow(), m_reader.list().rows());
    if (!next.moves) return false;
    // Rows count from the list's top, so the new top has to be in place before the row is clicked.
    m_reader.list().setTop(next.listTop);
    m_reader.ShowList();
    m_reader.ListLbl1Click(next.row);  // resets the position and hides the outlines
    return m_reader.titleNum() > before;
}

// hit.line indexes the page as it was scanned, so this has to run before another title is chosen.
void TitleSearchPanel::showHit(const ScanHit& hit, SearchStep step) {
    m_hit = hit;
    m_reader.matn().setTop(hit.line);
    m_reader.ShowMatn();
    m_reader.MatnPercent();
    const auto& page = m_reader.page();
    const std::string line = page[static_cast<std::size_t>(hit.line)].toStdString();
    OutlinePlacement place;
    if (isEnglishStep(step)) {
        // The widths must come from the fonts the rows are drawn in, or the outlines miss the
        // words. English text is measured as Latin-1, Arabic as glyph bytes.
        const QFontMetrics metrics(ui::titleFont(ui::kTahoma, kCanvasPixelSize));
        const Measure width = [&metrics](std::string_view s) {
            return metrics.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
        };
        const std::size_t next = static_cast<std::size_t>(hit.line) + 1;
        const std::string nextLine = next < page.size() ? page[next].toStdString() : std::string();
        place = englishOutlines(line, nextLine, hit, isPhraseStep(step), width);
    } else {
        const QFontMetrics metrics(ui::titleFont(ui::kTahomaGlyphs, kCanvasPixelSize));
        const Measure width = [&metrics](std::string_view s) {
            return metrics.horizontalAdvance(ui::glyphString(bytes(s)));
        };
        place = arabicOutlines(line, hit, isPhraseStep(step), width);
    }
    SearchShp1->setGeometry(place.first.left, m_config.outlineTop1, std::max(place.first.width, 0), kOutlineHeight);
    SearchShp1->show();
    SearchTmr1->start();
    // Without a second box the second outline stays hidden, because GoSearchLblClick hid both
    // before the scan.
    if (place.second) {
        SearchShp2->setGeometry(place.second->left, m_config.outlineTop2, std::max(place.second->width, 0), kOutlineHeight);
        SearchShp2->show();
        SearchTmr2->start();
    }
}

void TitleSearchPanel::EndSearchImgClick(bool bySender) {
    const bool wasShown = noticeShown();
    EndSearchPnl->hide();
    resetPosition();
    // The jump needs a real click on a shown notice, the setting, the all-titles scope and Arabic
    // in both the pane and the query. Otherwise the title stays and only the scan position is
    // reset.
    if (!bySender || !wasShown || !m_config.noticeJumps || !allTitles()) return;
    if (m_reader.englishShown() || EnglishQuery) return;
    // The next search starts again from the first title.
    m_reader.list().setTop(0);
    m_reader.ShowList();
    m_reader.ListLbl1Click(1);
}

// Reports the panel's state as JSON. Glyph bytes go out as hex since they are not readable as
// text. SearchOffset is 0 both without a hit and for a hit at offset 0.
void TitleSearchPanel::addFields(QJsonObject& o) const {
    o["SearchPnl"] = isOpen();
    o["EndSearchPnl"] = noticeShown();
    o["Query"] = QString::fromLatin1(bytes(Query));
    o["SearchLbl"] = QString::fromLatin1(SearchLbl->caption().toHex());
    o["EnglishQuery"] = EnglishQuery;
    o["SearchEdit"] = SearchEdit ? SearchEdit->text() : QString();
    o["Motabeq"] = exact();
    o["SearchAllTitles"] = allTitles();
    o["SearchLine"] = m_cursor.line;
    o["SearchNextWord"] = m_cursor.word;
    o["SearchOffset"] = m_hit ? m_hit->offset : 0;
    o["SearchWord"] = m_hit ? QString::fromLatin1(bytes(m_hit->hit).toHex()) : QString();
    o["SpillWords"] = m_hit && m_hit->spills ? QString::fromLatin1(bytes(m_hit->firstPart).toHex()) : QString();
    auto box = [](const ui::Shape* s) {
        return QJsonArray{!s->isHidden(), s->x(), s->y(), s->width()};
    };
    o["SearchShp1"] = box(SearchShp1);
    o["SearchShp2"] = box(SearchShp2);
}

}  // namespace readers
