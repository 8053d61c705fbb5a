/*
 * Drives two lists: a click on a word fills the places, and a click on a place opens the book at
 * that line and frames it. Words and their links are joined by line position; each occurrence
 * number then indexes two parallel number lists, one for the supplication and one for the line.
 * wordRowUp and placeRowUp walk the occurrences with the same tests, which must stay equal or a
 * click would open the wrong place. A search scrolls to its hit and runs the click handler for row
 * 1. While the end-of-search picture shows, clicks and searches do nothing.
 */
#include "book/word_index_panel.h"

#include "book/book_index.h"
#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_list_panels_layout.h"
#include "book/list_search.h"
#include "book/zerbin_form.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "ui/glyph_text.h"

namespace book {

namespace L = layout::TZerbinForm;

namespace {

std::vector<QByteArray> toBytes(const std::vector<std::string>& lines) {
    std::vector<QByteArray> out;
    for (const std::string& l : lines) out.emplace_back(l.data(), static_cast<qsizetype>(l.size()));
    return out;
}

// A line that is no number becomes -1 instead of being dropped, so that position c still means the
// same occurrence in both lists; wordRowUp then filters the -1 out.
std::vector<int> numbers(const std::vector<std::string>& lines) {
    std::vector<int> out;
    for (const std::string& l : lines) out.push_back(parseNumber(l).value_or(-1));
    return out;
}

}  // namespace

WordIndexPanel::WordIndexPanel(TZerbinForm& form) : m_form(form) {
    const auto dir = form.state().AppDir;
    m_words_ = content::readLines(content::dataPath(dir, 185));
    m_links = content::readLines(content::dataPath(dir, 186));
    m_hitDoaa = numbers(content::readLines(content::dataPath(dir, 187)));
    m_hitLine = numbers(content::readLines(content::dataPath(dir, 188)));

    FloatingPanel::Spec ps;
    ps.name = "List3Pnl";
    ps.rect = L::List3Pnl;
    ps.picture = "S129";
    ps.exit = L::List3ExitLbl;
    ps.endSearch = L::List3EndSearchPnl;
    ps.carets = {L::List3CursorPnl};
    ps.caretNames = {"List3CursorPnl"};
    m_panel = std::make_unique<FloatingPanel>(&form, ps);
    QWidget* p = m_panel->panel();

    readers::PagedLineView::Spec ws;
    ws.rowPrefix = "List3Lbl";
    ws.rows.assign(L::List3Lbl.begin(), L::List3Lbl.end());
    ws.pixelSize = 16;
    ws.alignment = Qt::AlignCenter;
    ws.steps = {{"List3UpLbl", "List3DownLbl", L::List3UpLbl, L::List3DownLbl, {}, {}},
                {"List3ScollUpLbl", "List3ScollDownLbl", L::List3ScollUpLbl, L::List3ScollDownLbl, {}, {}}};
    ws.gaugeName = "List3Gauge";
    ws.gauge = L::List3Gauge;
    ws.rule = {6, 8, 13};
    m_words = std::make_unique<readers::PagedLineView>(p, ws);
    // The words are handed over once; m_words_ stays as the copy that the search runs on, with the
    // same indices as the view.
    m_words->setLines(toBytes(m_words_));

    readers::PagedLineView::Spec as;
    as.rowPrefix = "List3ALbl";
    as.rows.assign(L::List3ALbl.begin(), L::List3ALbl.end());
    as.pixelSize = 11;
    as.steps = {{"List3AUpLbl", "List3ADownLbl", L::List3AUpLbl, L::List3ADownLbl, {}, {}}};
    as.rule = {6, 8, 13};
    m_places = std::make_unique<readers::PagedLineView>(p, as);

    for (readers::PagedLineView* v : {m_words.get(), m_places.get()}) {
        v->plainColour = [this] { return m_form.listColour(); };
        v->ignoresMouse = [this] { return m_panel->endSearchShowing(); };
        v->onHoverReset = [this] { m_form.HideAllImages(); };
        // Chosen outside the lambda and copied in, because v is a loop variable that is gone when
        // the callback runs.
        const int target = v == m_words.get() ? wheel::Words : wheel::WordPlaces;
        v->onRowMove = [this, target](int row) { m_form.setWheelTarget(row > 0 ? target : wheel::None); };
    }
    for (int k = 1; k <= m_words->rows(); ++k)
        m_words->row(k)->onMouseUp = [this, k](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) wordRowUp(k);
        };
    for (int k = 1; k <= m_places->rows(); ++k) {
        m_places->row(k)->onMouseUp = [this, k](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) placeRowUp(k);
        };
        m_places->row(k)->onDblClick = [this, k](ui::Control&) {
            if (m_panel->endSearchShowing() || m_places->row(k)->caption().isEmpty()) return;
            m_form.togglePanel(3);
        };
    }

    m_query = std::make_unique<QueryBox>(p, "List3SearchLbl", L::List3SearchLbl, m_panel->caret(0), "List3GoSearchLbl",
                                         L::List3GoSearchLbl, form.goImages());
    m_query->blocked = [this] { return m_panel->endSearchShowing(); };
    m_query->onGo = [this] { List3GoSearchLblClick(); };
    m_panel->onHideImages = [this] { m_query->goImg()->clear(); };
    m_panel->onBackgroundMove = [this] { m_form.setWheelTarget(wheel::None); };
}

void WordIndexPanel::opened() {
    List3SearchPos = -1;
    m_words->setTop(0);
    m_places->setTop(0);
    // Without this, the caption test in wordRowUp would ignore a click on the word selected
    // before, leaving the places empty.
    m_words->setSelected({});
    m_places->setSelected({});
    m_places->setLines({});
    m_places->show();
    m_words->show();
    m_words->percent();
}

void WordIndexPanel::wordRowUp(int row) {
    if (m_panel->endSearchShowing()) return;
    const QByteArray caption = m_words->row(row)->caption();
    if (caption.isEmpty() || caption == m_words->selected()) return;
    m_words->setSelected(caption);
    m_words->paintRows();
    // Tag 2 with top 14 gives 15, the zero-based line in m_links.
    WordNum = m_words->row(row)->tag() + m_words->top() - 1;
    std::vector<QByteArray> hits;
    if (WordNum >= 0 && static_cast<std::size_t>(WordNum) < m_links.size())
        for (int c : occurrenceNumbers(m_links[static_cast<std::size_t>(WordNum)])) {
            // Both lists are tested because their files may differ in length.
            if (c < 0 || static_cast<std::size_t>(c) >= m_hitDoaa.size() || static_cast<std::size_t>(c) >= m_hitLine.size())
                continue;
            const int d = m_hitDoaa[static_cast<std::size_t>(c)];
            // Skips occurrences whose supplication has no title line or whose line number is below
            // 1; both cases include the -1 from numbers().
            if (d < 0 || static_cast<std::size_t>(d) >= m_form.titleLines().size() || m_hitLine[static_cast<std::size_t>(c)] < 1)
                continue;
            const std::string e = wordPlaceEntry(m_hitLine[static_cast<std::size_t>(c)], m_form.titleLines()[static_cast<std::size_t>(d)]);
            hits.emplace_back(e.data(), static_cast<qsizetype>(e.size()));
        }
    m_places->setLines(std::move(hits));
    m_places->setTop(0);
    m_places->setSelected({});
    m_places->show();
}

void WordIndexPanel::placeRowUp(int row) {
    if (m_panel->endSearchShowing()) return;
    const QByteArray caption = m_places->row(row)->caption();
    // m_links is indexed without a further test below, so WordNum is checked here.
    if (caption.isEmpty() || WordNum < 0 || static_cast<std::size_t>(WordNum) >= m_links.size()) return;
    m_places->setSelected(caption);
    m_places->paintRows();
    // This counts entries of the places list, not positions among the word's occurrence numbers.
    OccurrenceNum = m_places->row(row)->tag() + m_places->top() - 1;
    // The places list holds only the well-formed occurrences, in order: the same filter finds the one chosen.
    int seen = -1;
    for (int c : occurrenceNumbers(m_links[static_cast<std::size_t>(WordNum)])) {
        if (c < 0 || static_cast<std::size_t>(c) >= m_hitDoaa.size() || static_cast<std::size_t>(c) >= m_hitLine.size())
            continue;
        const int d = m_hitDoaa[static_cast<std::size_t>(c)], line = m_hitLine[static_cast<std::size_t>(c)];
        if (d < 0 || static_cast<std::size_t>(d) >= m_form.titleLines().size() || line < 1) continue;
        // Occurrences 5, 9 and 12 with 9 refused fill two rows. For OccurrenceNum 1, seen is 0 at
        // 5, 9 is not counted, and 12 makes it 1 and is opened.
        if (++seen != OccurrenceNum) continue;
        m_form.openThroughList(d);
        m_form.selectPage(pageOfLine(line));
        m_form.pauseRecitation();
        // Framing comes last, since the row is one on the page just selected.
        m_form.frameLine(rowOfLine(line));
        return;
    }
}

void WordIndexPanel::List3GoSearchLblClick() {
    const QByteArray q = m_query->label()->caption().trimmed();
    if (q.isEmpty() || m_panel->endSearchShowing()) return;
    const int hit = findNextEntry(m_words_, List3SearchPos, q.toStdString(), m_form.state().alefMatching());
    // The miss rewinds the position, so that pressing go again starts over.
    if (hit < 0) {
        m_panel->showEndSearch(m_form.endSearchPicture());
        List3SearchPos = -1;
        return;
    }
    List3SearchPos = hit;
    m_words->setTop(hit);
    m_words->show();
    m_words->percent();
    // Goes through the click handler so that the places follow the word found; a word already
    // selected keeps its list.
    wordRowUp(1);
}

}  // namespace book
