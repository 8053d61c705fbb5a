/*
 * Runs the reader's search panel: it holds the query, the ticked scopes, the choice of
 * supplications and the match mode, and marks hits with blinking frames. Go enters
 * List4GoSearchLblClick, which passes the settings to m_run for one step; the step works through
 * the SearchHost methods here, which test the query, open a supplication, scan a scope and show
 * the result. queueStep posts a further step to the event loop, so input is handled between steps,
 * and m_stepQueued keeps this to one chain. A new choice, number or supplication restarts the run
 * and resets its cursor.
 */
#include "book/book_search_panel.h"

#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

#include <filesystem>

#include "book/commentary_pane.h"
#include "book/glossary_terms.h"
#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_search_panels_layout.h"
#include "book/zerbin_form.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "ui/accessibility.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"
#include "ui/shape.h"

namespace book {

namespace L = layout::TZerbinForm;

namespace {

constexpr int kBlinkMs = 300;

// The returned function holds its own copy of the metrics, so the font is looked up once per
// measure. The bytes go through glyphString because their widths are those of the glyphs they
// stand for.
TextMeasure glyphMeasure(const char* family, int pixelSize) {
    return [fm = QFontMetrics(ui::titleFont(family, pixelSize))](std::string_view s) {
        return fm.horizontalAdvance(ui::glyphString(QByteArray(s.data(), static_cast<qsizetype>(s.size()))));
    };
}

// Here one byte is one Latin-1 character, so the translation is measured without the glyph
// mapping.
TextMeasure latinMeasure() {
    return [fm = QFontMetrics(ui::titleFont(ui::kTahoma, 16))](std::string_view s) {
        return fm.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    };
}

// [left, top, width, height, visible]
QJsonArray rectJson(const QWidget* w) {
    QJsonArray a;
    for (int v : {w->x(), w->y(), w->width(), w->height()})
        a.append(v);
    // isVisible is false as well while a parent is hidden, so a frame that is switched on still
    // reports false on a hidden screen.
    a.append(w->isVisible());
    return a;
}

} // namespace

// The controls are created before reset runs at the end, because its click handlers draw into the
// images and hide the number list.
BookSearchPanel::BookSearchPanel(TZerbinForm& form, FloatingPanel& panel) : m_form(form), m_panel(panel) {
    QWidget* host = m_panel.panel();
    auto area = [host](const QString& name, const QRect& r) { return new ui::ImageControl(host, name, r); };

    m_query = std::make_unique<QueryBox>(host, "List4SearchLbl", L::List4SearchLbl, m_panel.caret(0),
                                         "List4GoSearchLbl", L::List4GoSearchLbl, m_form.buttonImages());
    m_query->blocked = [this] { return m_panel.endSearchShowing(); };
    m_query->onGo = [this] { List4GoSearchLblClick(true); };

    m_edit = new QLineEdit(host);
    m_edit->setObjectName("List4SearchEdit");
    m_edit->setGeometry(L::List4SearchEdit);
    m_edit->setFont(ui::titleFont(ui::kTahoma, 16));
    m_edit->setFrame(false);
    m_edit->hide();

    m_enImg = area("EnImg", L::EnImg);
    m_enImg->onClick = [this](ui::Control&) { EnImgClick(); };
    m_enImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { showEnImg(true); };
    showEnImg(false);

    for (std::size_t k = 0; k < kSearchScopes; ++k) {
        m_checkImg[k] = area(QString("List4Check%1Img").arg(k + 1), L::List4CheckImg[k]);
        ui::ImageControl* lbl = area(QString("List4Check%1Lbl").arg(k + 1), L::List4CheckLbl[k]);
        // Tags count from 1 like the scope numbers, while the arrays count from 0: tag 3 belongs
        // to m_checks[2].
        lbl->setTag(static_cast<int>(k) + 1);
        ui::setAccessibleChoice(lbl, ui::Choice::Check, [this, k] { return m_checks[k]; });
        lbl->onClick = [this](ui::Control& c) { List4Check1LblClick(c.tag()); };
        lbl->onMouseMove = [this](ui::Control& c, const ui::MouseArgs&) {
            m_hoveredCheck = c.tag();
            const auto i = static_cast<std::size_t>(c.tag() - 1);
            // A ticked scope keeps its tick under the mouse; the hover frame is for unticked ones
            // and is cleared by hoverReset.
            if (!m_checks[i])
                m_checkImg[i]->showFrame(m_form.checkImages(), 0);
        };
    }
    // This draws the first scope as ticked without setting m_checks, so the two must start out in
    // agreement.
    m_checkImg[0]->showFrame(m_form.checkImages(), 1);

    const std::array<QRect, 3> choiceLbl{L::List4ThisDoaaLbl, L::List4SomeDoaaLbl, L::List4AllDoaaLbl};
    const std::array<QRect, 3> choiceImg{L::List4ThisDoaaImg, L::List4SomeDoaaImg, L::List4AllDoaaImg};
    const std::array<const char*, 3> choiceNames{"ThisDoaa", "SomeDoaa", "AllDoaa"};
    for (std::size_t i = 0; i < 3; ++i) {
        m_choiceImg[i] = area(QString("List4%1Img").arg(choiceNames[i]), choiceImg[i]);
        ui::ImageControl* lbl = area(QString("List4%1Lbl").arg(choiceNames[i]), choiceLbl[i]);
        lbl->setTag(static_cast<int>(i) + 1);
        // DoaaChoice starts at 1, hence i + 1.
        ui::setAccessibleChoice(lbl, ui::Choice::Radio, [this, i] { return m_choice == static_cast<DoaaChoice>(i + 1); });
        lbl->onClick = [this](ui::Control& c) { List4ThisDoaaLblClick(c.tag()); };
    }
    const std::array<QRect, 2> modeLbl{L::List4MoshabehLbl, L::List4MotabeqLbl};
    const std::array<QRect, 2> modeImg{L::List4MoshabehImg, L::List4MotabeqImg};
    const std::array<const char*, 2> modeNames{"Moshabeh", "Motabeq"};
    for (std::size_t i = 0; i < 2; ++i) {
        m_modeImg[i] = area(QString("List4%1Img").arg(modeNames[i]), modeImg[i]);
        ui::ImageControl* lbl = area(QString("List4%1Lbl").arg(modeNames[i]), modeLbl[i]);
        lbl->setTag(static_cast<int>(i) + 1);
        // The dot itself serves as the state here, so it must change together with ExactMatch, as
        // it does in List4MoshabehLblClick.
        ui::setAccessibleChoice(lbl, ui::Choice::Radio, [this, i] { return m_modeImg[i]->hasPicture(); });
        lbl->onClick = [this](ui::Control& c) { List4MoshabehLblClick(c.tag()); };
    }

    m_numsPnl = new ui::Panel(host, "List4NumsPnl", L::List4NumsPnl);
    m_numsPnl->setColor(QColor(0xF0, 0xF0, 0xF0));
    m_numsLbl = new ui::TextLabel(m_numsPnl, "List4NumsLbl", L::List4NumsLbl, ui::kTahomaGlyphs, 15);
    m_numsLbl->setAlignment(Qt::AlignRight);
    m_grid = new NumberGrid(m_numsPnl, "List4NumsListBox", L::List4NumsListBox);
    m_grid->onToggle = [this](int n) { List4NumsListBoxClick(n); };
    m_numsPnl->hide();

    // The frames live on the screen, over the text and the pane.
    m_searchShp1 = ui::makeHitFrame(&m_form, "SearchShp1", QRect(0, 0, 10, 60));
    m_searchShp2 = ui::makeHitFrame(&m_form, "SearchShp2", QRect(0, 0, 10, 60));
    m_sharhShp1 = ui::makeHitFrame(&m_form, "SharhShp1", QRect(0, 0, 10, 24));
    m_sharhShp2 = ui::makeHitFrame(&m_form, "SharhShp2", QRect(0, 0, 10, 24));
    m_searchTmr1 = new ui::Timer(&m_form, "SearchTmr1", kBlinkMs, [this] { blink(m_searchShp1, false); });
    // While PageSpill is set this frame's place belongs to the following page, so blinking must
    // not bring it up on the current one.
    m_searchTmr2 =
        new ui::Timer(&m_form, "SearchTmr2", kBlinkMs, [this] { blink(m_searchShp2, m_run.PageSpill); });
    m_sharhTmr1 = new ui::Timer(&m_form, "SharhTmr1", kBlinkMs, [this] { blink(m_sharhShp1, false); });
    m_sharhTmr2 = new ui::Timer(&m_form, "SharhTmr2", kBlinkMs, [this] { blink(m_sharhShp2, false); });

    m_panel.beforeExit = [this] { return List4ExitLblClick(); };
    m_panel.onEndSearchHidden = [this] { m_run.endDismissed(); };
    m_panel.onHideImages = [this] { hoverReset(); };
    reset();
}

BookSearchPanel::~BookSearchPanel() = default;

// Goes through the click handlers so that the dots, m_choice and ExactMatch change together. The
// ticks and the query are left as they are.
void BookSearchPanel::reset() {
    List4ThisDoaaLblClick(1);
    List4MoshabehLblClick(1);
}

void BookSearchPanel::opened() {
    m_run.restart();
}

void BookSearchPanel::closed() {
    m_numsPnl->hide();
    // The caret is hidden after its timer is stopped, so a late tick cannot bring it back.
    m_panel.caretTimer()->stop();
    m_panel.caret(0)->hide();
    hideTextHits();
    hideSharhHits();
    // A closed panel ends the run; reopening it starts a new one.
    m_run.closed();
    // EnImgClick toggles, so it is called only while English is on. It then hides the edit box and
    // unticks the English scope.
    if (m_english)
        EnImgClick();
    hoverReset();
}

// The result goes back through beforeExit. False means the click was used up cancelling a run;
// with nothing to cancel it is true.
bool BookSearchPanel::List4ExitLblClick() {
    if (m_run.cancel())
        return false;
    return true;
}

void BookSearchPanel::hoverReset() {
    m_query->goImg()->clear();
    m_hoveredCheck = 0;
    // Ticked scopes keep their picture, since it shows their state and not the mouse.
    for (std::size_t k = 0; k < kSearchScopes; ++k)
        if (!m_checks[k])
            m_checkImg[k]->clear();
    showEnImg(false);
}

void BookSearchPanel::showEnImg(bool hovered) {
    // Frames 0 and 1 are English off, plain and hovered; 2 and 3 are English on. On and hovered
    // gives 2 + 1 = 3.
    m_enImg->showFrame(m_form.enImages(), (m_english ? 2 : 0) + (hovered ? 1 : 0));
}

void BookSearchPanel::List4Check1LblClick(int tag) {
    if (tag < 1 || tag > kSearchScopes || m_panel.endSearchShowing())
        return;
    const auto k = static_cast<std::size_t>(tag - 1);
    m_checks[k] = !m_checks[k];
    m_checkImg[k]->showFrame(m_form.checkImages(), m_checks[k] ? 1 : 0);
}

void BookSearchPanel::List4ThisDoaaLblClick(int tag) {
    if (tag < 1 || tag > 3)
        return;
    // This comes before the test for the end picture, so a click made while that is showing still
    // starts the search over, though it leaves the choice alone.
    m_run.restart();
    m_run.resetCursor();
    if (m_panel.endSearchShowing())
        return;
    m_choice = static_cast<DoaaChoice>(tag);
    for (std::size_t i = 0; i < 3; ++i) {
        if (static_cast<int>(i) + 1 == tag)
            m_choiceImg[i]->showPicture(m_form.dotPicture(), "S007");
        else
            m_choiceImg[i]->clear();
    }
    if (tag == 2) {
        // A second click on this choice closes the number list again and the choice stays.
        // isHidden reads the list's own flag, which does not depend on whether its parents are
        // shown.
        m_numsPnl->setVisible(m_numsPnl->isHidden());
        m_numsPnl->raise();
    } else {
        m_numsPnl->hide();
    }
}

// Unlike a new choice, a new match mode does not restart the run; scanScope reads ExactMatch at
// its next call.
void BookSearchPanel::List4MoshabehLblClick(int tag) {
    if (tag < 1 || tag > 2 || m_panel.endSearchShowing())
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        if (static_cast<int>(i) + 1 == tag)
            m_modeImg[i]->showPicture(m_form.dotPicture(), "S007");
        else
            m_modeImg[i]->clear();
    }
    // The one exact-match switch of the title: every later DelHarakat reads it.
    m_form.state().ExactMatch = tag == 2;
}

// The selection stays in the grid, where the next step reads it. This handler restarts the search
// and shows the title of n, or an empty caption when there is no such title.
void BookSearchPanel::List4NumsListBoxClick(int n) {
    m_run.restart();
    m_run.resetCursor();
    const auto& titles = m_form.titleLines();
    std::string title =
        n >= 0 && static_cast<std::size_t>(n) < titles.size() ? titles[static_cast<std::size_t>(n)] : "";
    // The title without its number suffix.
    const std::size_t cut = n == 0 ? 0 : n < 10 ? 2 : 3;
    title = title.substr(0, title.size() > cut ? title.size() - cut : 0);
    m_numsLbl->setCaption(QByteArray::fromStdString(title));
}

void BookSearchPanel::EnImgClick() {
    m_english = !m_english;
    if (m_english) {
        m_edit->show();
        m_edit->raise();
        m_edit->setFocus();
    } else {
        m_edit->hide();
        m_panel.panel()->setFocus();
    }
    // The English scope is ticked and unticked with the switch, but its own check can still be
    // clicked separately afterwards. The other scopes keep their ticks.
    m_checks[kEnglishScope - 1] = m_english;
    if (m_english)
        m_checkImg[kEnglishScope - 1]->showFrame(m_form.checkImages(), 1);
    else
        m_checkImg[kEnglishScope - 1]->clear();
    showEnImg(false);
}

void BookSearchPanel::List4EndSearchImgClick() {
    m_panel.hideEndSearch();
}

bool BookSearchPanel::englishTyped() const {
    return m_english && !m_edit->text().isEmpty();
}

void BookSearchPanel::clearEnglish() {
    m_edit->clear();
}

void BookSearchPanel::supplicationChanged() {
    // The frames were placed for the rows of the old text and would mark unrelated words in the
    // new one.
    hideTextHits();
    m_run.restart();
    m_run.resetCursor();
}

void BookSearchPanel::List4GoSearchLblClick(bool fromGoButton) {
    // A continuation already waits in the event queue: it carries the run on, a second chain would not.
    if (m_stepQueued) {
        // A click that comes while a step is still queued takes back a cancel, so the waiting step
        // can carry on with the run.
        if (fromGoButton)
            m_run.CancelSearch = false;
        return;
    }
    // The settings are passed as they stand at this moment, so changes made between two steps
    // reach the next one.
    m_run.step(*this, fromGoButton, m_choice, m_form.DoaaNum, m_grid->selection(), m_checks, m_english);
}

// ---- what a step asks of the screen --------------------------------------------------------------------

bool BookSearchPanel::canSearch() const {
    if (!m_panel.isVisible() || m_panel.endSearchShowing())
        return false;
    // With English on the edit box alone decides: a glyph query without English text does not
    // allow a search.
    if (m_english)
        return !m_edit->text().isEmpty();
    // The caption is checked as well because it is the text that scanScope searches for.
    return !m_form.Query.isEmpty() && !m_query->label()->caption().isEmpty();
}

void BookSearchPanel::prepareStep() {
    // Hiding a frame leaves its geometry in place, and showSpill depends on that for the second
    // part of a hit.
    m_form.pauseRecitation();
    hideTextHits();
    hideSharhHits();
}

void BookSearchPanel::openSupplication(int d) {
    m_form.openThroughList(d, true);
}

ScopeFlags BookSearchPanel::presentScopes() const {
    // Ordered by scope number less 1; a different order would report one part's file under another
    // part's scope.
    static constexpr std::array<content::BookFile, kSearchScopes> files{
        content::BookFile::Text, content::BookFile::Commentary1, content::BookFile::Commentary2,
        content::BookFile::Commentary3, content::BookFile::English};
    ScopeFlags present{};
    for (std::size_t k = 0; k < kSearchScopes; ++k) {
        // With an error code exists does not throw, and a path that cannot be checked counts as
        // absent. The answer holds for the supplication open now, so it has to be asked again
        // after another is opened.
        std::error_code ec;
        present[k] =
            std::filesystem::exists(content::bookPath(m_form.appDir(), files[k], m_form.DoaaNum), ec);
    }
    return present;
}

SearchHost::Scan BookSearchPanel::scanScope(int scope, readers::ScanCursor& cursor) {
    readers::ScanQuery q;
    q.mode = m_form.state().ExactMatch ? readers::MatchMode::Exact : readers::MatchMode::Similar;
    q.alef = m_form.state().alefMatching();
    // The script follows the scope and not the English switch: while English is on, other ticked
    // scopes are still searched for the glyph caption.
    if (scope == kEnglishScope) {
        q.script = readers::ScanScript::English;
        q.text = m_edit->text().toLatin1().toStdString();
    } else {
        q.script = readers::ScanScript::Glyph;
        q.text = m_query->label()->caption().toStdString();
    }
    return scope == 1 ? scanText(cursor, q) : scanPane(scope, cursor, q);
}

SearchHost::Scan BookSearchPanel::scanText(readers::ScanCursor& cursor, const readers::ScanQuery& q) {
    std::vector<std::string> lines;
    lines.reserve(m_form.MatnLines().size());
    // One line goes in for one line out, so the line number of a hit is also its line in the
    // supplication's text.
    for (const QByteArray& l : m_form.MatnLines())
        lines.push_back(Mostalahat(l.toStdString()));
    const auto hit = readers::scanNext(lines, q, cursor);
    if (!hit)
        return Scan::Done;
    const auto k = static_cast<std::size_t>(hit->line);
    // A hit may run on into the following line, so that line is passed too; after the last line it
    // is empty.
    const std::string_view next = k + 1 < lines.size() ? std::string_view(lines[k + 1]) : std::string_view();
    // The measure must use the font and pixel size of the displayed text, or the frame would sit
    // beside the word.
    const HitRects r = hitRects(HitPlace::Text, *hit, lines[k], next, glyphMeasure(ui::kOthmaniGlyphs, 32));
    // The rectangles are relative to the hit's own page, so that page has to be showing before its
    // frame appears.
    m_form.selectPage(r.page);
    showFrame(m_searchShp1, m_searchTmr1, r.first);
    if (!r.second)
        return Scan::Hit;
    if (!r.nextPage) {
        showFrame(m_searchShp2, m_searchTmr2, *r.second);
        return Scan::Hit;
    }
    // The second part waits for the next step, on the next page; the frame keeps its place and width.
    m_searchShp2->setGeometry(*r.second);
    // Kept for showSpill, which turns to this page. The second frame's timer is not started yet.
    m_spillPage = r.page + 1;
    return Scan::HitSpillsPage;
}

SearchHost::Scan BookSearchPanel::scanPane(int scope, readers::ScanCursor& cursor,
                                           const readers::ScanQuery& q) {
    CommentaryPane& pane = m_form.commentary();
    pane.view().setTop(0);
    // The pane changes to this scope before the scan, so it does so even when nothing is found.
    // Its buttons count from 1 at the first commentary, which is scope 2.
    pane.BexolLblClick(scope - 1);
    const bool english = scope == kEnglishScope;
    std::vector<std::string> lines;
    if (english) {
        // The translation is searched as the pane lays it out, so a hit's line is a row of the pane.
        for (const QByteArray& l : pane.SharhLines())
            lines.push_back(l.toStdString());
    } else {
        // The whole commentary: the pane holds blank rows when the first page has no commentary, which
        // would hide the rest of it from the search.
        const auto file =
            content::bookPath(m_form.appDir(), static_cast<content::BookFile>(scope + 2), m_form.DoaaNum);
        // The cast takes scopes 2 to 4 to the BookFile values 4 to 6, so the numbering of that
        // enum matters here. A file that cannot be read gives an empty list.
        lines = content::tryReadLines(file).value_or(std::vector<std::string>{});
        // One empty line at the end is dropped, so it neither counts as a row nor makes the
        // comparison with the pane fail.
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
    }
    const auto hit = readers::scanNext(lines, q, cursor);
    if (!hit)
        return Scan::Done;
    const auto& shown = pane.SharhLines();
    const auto same = [&] {
        // The sizes are compared first, which keeps shown[i] in range in the loop below.
        if (shown.size() != lines.size())
            return false;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (shown[i] != QByteArray::fromRawData(lines[i].data(), static_cast<qsizetype>(lines[i].size())))
                return false;
        return true;
    };
    // A hit's line counts lines of the file, so the pane must hold exactly those rows before it
    // scrolls there. For the translation the lines came from the pane and already agree.
    if (!english && !same()) {
        std::vector<QByteArray> rows;
        for (const std::string& l : lines)
            rows.emplace_back(l.data(), static_cast<qsizetype>(l.size()));
        pane.view().setLines(std::move(rows));
    }
    const auto k = static_cast<std::size_t>(hit->line);
    const std::string_view next = k + 1 < lines.size() ? std::string_view(lines[k + 1]) : std::string_view();
    const HitRects r = hitRects(english ? HitPlace::English : HitPlace::Commentary, *hit, lines[k], next,
                                english ? latinMeasure() : glyphMeasure(ui::kTahomaGlyphs, 16));
    // Follows setLines because it counts in the new rows. hitRects was not told the scroll
    // position, so the frames rely on the hit's line being the top row.
    pane.view().setTop(hit->line);
    pane.ShowSharh();
    pane.SharhPercent();
    showFrame(m_sharhShp1, m_sharhTmr1, r.first);
    // The second rectangle exists when the hit runs on into the next row; the pane has no page
    // break to wait for.
    if (r.second)
        showFrame(m_sharhShp2, m_sharhTmr2, *r.second);
    return Scan::Hit;
}

void BookSearchPanel::showSpill() {
    m_form.selectPage(m_spillPage);
    // Starts from the geometry that scanText stored and overwrites it with the moved one, so it is
    // meant to run once per spilled hit.
    showFrame(m_searchShp2, m_searchTmr2, spilledToNextPage(m_searchShp2->geometry()));
}

void BookSearchPanel::showEndSearch() {
    m_panel.showEndSearch(m_form.endSearchPicture());
}

void BookSearchPanel::queueStep() {
    m_stepQueued = true;
    // The form is the context object, so Qt drops the waiting call if the form is destroyed first.
    QMetaObject::invokeMethod(
        &m_form,
        [this] {
            // Cleared before the step runs: List4GoSearchLblClick would otherwise see a waiting
            // step, return at once and break the chain. It is cleared for a hidden panel too, so
            // that a later click can start again.
            m_stepQueued = false;
            // An entry from the event loop: a content error ends this step with a message, not the program.
            if (m_panel.isVisible())
                ui::guarded([this] { List4GoSearchLblClick(false); });
        },
        Qt::QueuedConnection);
}

// ---- frames ------------------------------------------------------------------------------------------

void BookSearchPanel::showFrame(ui::Shape* frame, ui::Timer* timer, const QRect& r) {
    frame->setGeometry(r);
    frame->show();
    // Over the text and the term overlays, under the panel (which the user drags off a hit it covers).
    frame->stackUnder(m_panel.panel());
    // The frame is already showing, so the first tick hides it: it is seen for 300 ms before it
    // goes off.
    timer->start();
}

void BookSearchPanel::blink(ui::Shape* frame, bool paused) {
    // The panel can be hidden while the timers still run; the frame must not go on blinking over
    // the text without it.
    if (!m_panel.isVisible()) {
        frame->hide();
        return;
    }
    if (paused)
        return;
    // isHidden is the frame's own flag, so the toggle keeps alternating even when a parent is not
    // shown.
    frame->setVisible(frame->isHidden());
}

void BookSearchPanel::hideTextHits() {
    // A timer left running would show its frame again at the next tick, so the timers stop before
    // the frames are hidden.
    m_searchTmr1->stop();
    m_searchTmr2->stop();
    m_searchShp1->hide();
    m_searchShp2->hide();
}

void BookSearchPanel::hideSharhHits() {
    m_sharhTmr1->stop();
    m_sharhTmr2->stop();
    m_sharhShp1->hide();
    m_sharhShp2->hide();
}

void BookSearchPanel::addFields(QJsonObject& o) const {
    o["NewSearch"] = m_run.NewSearch;
    o["CancelSearch"] = m_run.CancelSearch;
    o["PageSpill"] = m_run.PageSpill;
    QJsonArray queue;
    for (int d : m_run.SearchQueue)
        queue.append(d);
    o["SearchQueue"] = queue;
    QJsonArray done, checks;
    for (bool b : m_run.ScopeDone)
        done.append(b);
    for (bool b : m_checks)
        checks.append(b);
    o["ScopeDone"] = done;
    o["SearchChecks"] = checks;
    o["SearchLine"] = m_run.cursor.line;
    o["SearchWord"] = m_run.cursor.word;
    o["EnglishQuery"] = m_english;
    o["ExactMatch"] = m_form.state().ExactMatch;
    // The visible flag in these four follows the blinking, so two readings of the same hit can
    // differ in it.
    o["SearchShp1"] = rectJson(m_searchShp1);
    o["SearchShp2"] = rectJson(m_searchShp2);
    o["SharhShp1"] = rectJson(m_sharhShp1);
    o["SharhShp2"] = rectJson(m_sharhShp2);
}

} // namespace book
