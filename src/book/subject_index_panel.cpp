/*
 * Drives three dependent lists: a click in one fills the next, and a click in the last opens the
 * book at a page. Names, links and hits are joined by line position, so an index found in one list
 * selects the line in another. Each search scrolls its list to the hit and then runs the same
 * handler as a click on row 1. While the end-of-search picture shows, clicks and searches do
 * nothing. The form's QueryBox value (0 none, 1 first, 2 second) decides which caret blinks.
 */
#include "book/subject_index_panel.h"

#include "book/book_index.h"
#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_list_panels_layout.h"
#include "book/list_search.h"
#include "book/zerbin_form.h"
#include "content/app_dir.h"
#include "content/line_file.h"

namespace book {

namespace L = layout::TZerbinForm;

namespace {

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// The floating panel has to be built first: the views and query boxes take its widget as parent,
// and the boxes take its carets. The callbacks capture this, so the object must stay at its
// address while the controls can call them.
SubjectIndexPanel::SubjectIndexPanel(TZerbinForm& form) : m_form(form) {
    const auto dir = form.state().AppDir;
    // Line i of m_links belongs to line i of m_subjectNames; m_hits is indexed by sub-subject
    // number less one. Sorting or filtering one of them alone would break the links.
    m_subjectNames = content::readLines(content::dataPath(dir, 190));
    m_links = content::readLines(content::dataPath(dir, 191));
    m_hits = content::readLines(content::dataPath(dir, 193));

    FloatingPanel::Spec ps;
    ps.name = "List2Pnl";
    ps.rect = L::List2Pnl;
    ps.picture = "S128";
    ps.exit = L::List2ExitLbl;
    ps.endSearch = L::List2EndSearchPnl;
    ps.carets = {L::List2CursorPnl, L::List2CursorBPnl};
    ps.caretNames = {"List2CursorPnl", "List2CursorBPnl"};
    m_panel = std::make_unique<FloatingPanel>(&form, ps);
    QWidget* p = m_panel->panel();

    readers::PagedLineView::Spec ss;
    ss.rowPrefix = "List2Lbl";
    ss.rows.assign(L::List2Lbl.begin(), L::List2Lbl.end());
    ss.pixelSize = 16;
    ss.alignment = Qt::AlignCenter;
    ss.steps = {{"List2UpLbl", "List2DownLbl", L::List2UpLbl, L::List2DownLbl, {}, {}},
                {"List2ScollUpLbl", "List2ScollDownLbl", L::List2ScollUpLbl, L::List2ScollDownLbl, {}, {}}};
    ss.gaugeName = "List2Gauge";
    ss.gauge = L::List2Gauge;
    ss.rule = {6, 8, 13};
    m_subjects = std::make_unique<readers::PagedLineView>(p, ss);
    std::vector<QByteArray> names;
    for (const std::string& s : m_subjectNames) names.push_back(bytes(s));
    m_subjects->setLines(std::move(names));

    readers::PagedLineView::Spec bs;
    bs.rowPrefix = "List2LblB";
    bs.rows.assign(L::List2LblB.begin(), L::List2LblB.end());
    bs.pixelSize = 13;
    bs.alignment = Qt::AlignCenter;
    bs.steps = {{"List2UpBLbl", "List2DownBLbl", L::List2UpBLbl, L::List2DownBLbl, "List2UpBTmr", "List2DownBTmr"}};
    bs.rule = {6, 8, 13};
    m_sub = std::make_unique<readers::PagedLineView>(p, bs);
    m_sub->rowFor = [](const QByteArray& entry, int, QByteArray& caption, int& tag) {
        // Entry "0012Name" gives tag 12 and caption "Name". A prefix that is no number gives tag
        // 0, for which subSubjectRowUp lists no places.
        tag = parseNumber(entry.left(4).toStdString()).value_or(0);
        caption = entry.mid(4);
    };

    readers::PagedLineView::Spec as;
    as.rowPrefix = "List2ALbl";
    as.rows.assign(L::List2ALbl.begin(), L::List2ALbl.end());
    as.pixelSize = 11;
    as.steps = {{"List2AUpLbl", "List2ADownLbl", L::List2AUpLbl, L::List2ADownLbl, {}, {}}};
    as.rule = {6, 8, 13};
    m_places = std::make_unique<readers::PagedLineView>(p, as);
    m_places->rowFor = [](const QByteArray& entry, int, QByteArray& caption, int& tag) {
        // An entry that cannot be split keeps tag -1, and placeRowUp refuses negative tags.
        std::string shown;
        int doaa = -1;
        if (splitPlaceEntry(entry.toStdString(), doaa, shown)) caption = bytes(shown);
        tag = doaa;
    };

    const std::array<std::pair<readers::PagedLineView*, int>, 3> views{
        {{m_subjects.get(), wheel::Subjects}, {m_sub.get(), wheel::SubSubjects}, {m_places.get(), wheel::SubjectPlaces}}};
    for (auto [v, target] : views) {
        v->plainColour = [this] { return m_form.listColour(); };
        v->ignoresMouse = [this] { return m_panel->endSearchShowing(); };
        v->onHoverReset = [this] { m_form.HideAllImages(); };
        v->onRowMove = [this, target = target](int row) { m_form.setWheelTarget(row > 0 ? target : wheel::None); };
    }
    for (int k = 1; k <= 7; ++k) {
        m_subjects->row(k)->onMouseUp = [this, k](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) subjectRowUp(k);
        };
        m_sub->row(k)->onMouseUp = [this, k](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) subSubjectRowUp(k);
        };
    }
    for (int k = 1; k <= 9; ++k) {
        m_places->row(k)->onMouseUp = [this, k](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) placeRowUp(k);
        };
        m_places->row(k)->onDblClick = [this, k](ui::Control&) {
            if (m_panel->endSearchShowing() || m_places->row(k)->caption().isEmpty()) return;
            m_form.togglePanel(2);
        };
    }

    m_query = std::make_unique<QueryBox>(p, "List2SearchLbl", L::List2SearchLbl, m_panel->caret(0), "List2GoSearchLbl",
                                         L::List2GoSearchLbl, form.goImages());
    m_queryB = std::make_unique<QueryBox>(p, "List2SearchBLbl", L::List2SearchBLbl, m_panel->caret(1),
                                          "List2GoSearchBLbl", L::List2GoSearchBLbl, form.goImages());
    m_query->label()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QueryBox* q : {m_query.get(), m_queryB.get()}) q->blocked = [this] { return m_panel->endSearchShowing(); };
    m_query->onGo = [this] { List2GoSearchLblClick(); };
    m_queryB->onGo = [this] { List2GoSearchBLblClick(); };
    m_query->onLabelClick = [this] {
        m_form.QueryBox = 1;
        // The tick toggles only the active caret, so the other one would stay on screen if caught
        // visible.
        m_panel->caret(1)->hide();
    };
    m_queryB->onLabelClick = [this] {
        m_form.QueryBox = 2;
        m_panel->caret(0)->hide();
    };
    m_panel->onBackgroundClick = [this] { m_form.QueryBox = 0; };
    m_panel->onCaretTick = [this] {
        ui::Panel* a = m_panel->caret(0);
        ui::Panel* b = m_panel->caret(1);
        if (m_form.QueryBox == 0) {
            a->hide();
            b->hide();
        } else {
            ui::Panel* active = m_form.QueryBox == 2 ? b : a;
            active->setVisible(active->isHidden());
        }
    };
    m_panel->onHideImages = [this] {
        m_query->goImg()->clear();
        m_queryB->goImg()->clear();
    };
    m_panel->onBackgroundMove = [this] { m_form.setWheelTarget(wheel::None); };
}

void SubjectIndexPanel::opened() {
    List2SearchPos = List2BSearchPos = -1;
    // With the selection cleared, the caption test in subjectRowUp lets the subject chosen last
    // time be chosen again.
    for (readers::PagedLineView* v : {m_subjects.get(), m_sub.get(), m_places.get()}) {
        v->setTop(0);
        v->setSelected({});
    }
    m_sub->setLines({});
    m_places->setLines({});
    m_sub->show();
    m_places->show();
    m_subjects->show();
    m_subjects->percent();
}

void SubjectIndexPanel::closed() {
    // Clearing QueryBox matters as well as hiding: otherwise the next tick would show a caret
    // again.
    m_panel->caret(0)->hide();
    m_panel->caret(1)->hide();
    m_form.QueryBox = 0;
}

void SubjectIndexPanel::subjectRowUp(int row) {
    if (m_panel->endSearchShowing()) return;
    const QByteArray caption = m_subjects->row(row)->caption();
    // Empty rows and the subject already selected are ignored, so a repeated click keeps the
    // sub-subject and place lists as they are.
    if (caption.isEmpty() || caption == m_subjects->selected()) return;
    m_subjects->setSelected(caption);
    m_subjects->paintRows();
    // Top is zero-based and the tag counts from 1: tag 3 with top 20 gives index 22.
    SubjectNum = m_subjects->row(row)->tag() + m_subjects->top() - 1;
    // The sub-subject names are read again at each choice.
    const auto names = content::tryReadLines(content::dataPath(m_form.state().AppDir, 192)).value_or(std::vector<std::string>{});
    // m_subEntries is built in step with the lines given to the view, so that a search index in it
    // is also a line index for setTop. If the names could not be read, numbers from 1 up add no
    // entry.
    m_subEntries.clear();
    std::vector<QByteArray> entries;
    if (SubjectNum >= 0 && static_cast<std::size_t>(SubjectNum) < m_links.size())
        for (int n : subSubjectNumbers(m_links[static_cast<std::size_t>(SubjectNum)])) {
            // Number n names line n - 1. Numbers above 9999 would not fit the four-character
            // prefix that the row code cuts off.
            if (static_cast<std::size_t>(n) > names.size() || n > 9999) continue;
            m_subEntries.push_back(subSubjectEntry(n, names[static_cast<std::size_t>(n - 1)]));
            entries.push_back(bytes(m_subEntries.back()));
        }
    m_sub->setLines(std::move(entries));
    m_sub->setTop(0);
    m_sub->setSelected({});
    m_sub->show();
    m_places->setTop(0);
    m_places->setSelected({});
    m_places->setLines({});
    m_places->show();
}

void SubjectIndexPanel::subSubjectRowUp(int row) {
    if (m_panel->endSearchShowing()) return;
    const QByteArray caption = m_sub->row(row)->caption();
    if (caption.isEmpty() || caption == m_sub->selected()) return;
    m_sub->setSelected(caption);
    m_sub->paintRows();
    // Unlike in subjectRowUp, the tag is the sub-subject's own number, so the scroll position
    // plays no part.
    const int n = m_sub->row(row)->tag();
    std::vector<QByteArray> entries;
    if (n >= 1 && static_cast<std::size_t>(n) <= m_hits.size())
        for (const Place& place : subjectPlaces(m_hits[static_cast<std::size_t>(n - 1)])) {
            // A negative number turns huge in the cast, so this one test refuses it as well as one
            // past the titles.
            if (static_cast<std::size_t>(place.doaa) >= m_form.titleLines().size()) continue;
            entries.push_back(bytes(subjectPlaceEntry(place, m_form.titleLines()[static_cast<std::size_t>(place.doaa)])));
        }
    m_places->setLines(std::move(entries));
    m_places->setTop(0);
    m_places->setSelected({});
    m_places->show();
}

void SubjectIndexPanel::placeRowUp(int row) {
    if (m_panel->endSearchShowing()) return;
    ui::TextLabel* l = m_places->row(row);
    const QByteArray caption = l->caption();
    // There is no test for the selected caption: clicking the same place again reopens it.
    if (caption.isEmpty() || l->tag() < 0) return;
    m_places->setSelected(caption);
    m_places->paintRows();
    m_form.openThroughList(l->tag());
    // The page is read from the start of the caption: 3 becomes index 2. Without a page of at
    // least 1, the supplication stays where openThroughList put it.
    const int page = leadingNumber(caption.toStdString());
    if (page >= 1) m_form.selectPage(page - 1);
    m_form.pauseRecitation();
}

void SubjectIndexPanel::List2GoSearchLblClick() {
    const QByteArray q = m_query->label()->caption().trimmed();
    if (q.isEmpty() || m_panel->endSearchShowing()) return;
    const int hit = findNextEntry(m_subjectNames, List2SearchPos, q.toStdString(), m_form.state().alefMatching());
    // A miss puts the position back to -1, so the next search starts over.
    if (hit < 0) {
        m_panel->showEndSearch(m_form.endSearchPicture());
        List2SearchPos = -1;
        return;
    }
    List2SearchPos = hit;
    m_subjects->setTop(hit);
    m_subjects->show();
    m_subjects->percent();
    // Row 1 is taken to hold the hit after setTop. If that subject is already selected, the
    // handler returns and the other lists stay.
    subjectRowUp(1);
}

void SubjectIndexPanel::List2GoSearchBLblClick() {
    const QByteArray q = m_queryB->label()->caption().trimmed();
    if (q.isEmpty() || m_panel->endSearchShowing()) return;
    // The 4 equals the width of the number prefix, which the entries here still carry though the
    // rows do not show it.
    const int hit = findNextEntry(m_subEntries, List2BSearchPos, q.toStdString(), m_form.state().alefMatching(), 4);
    if (hit < 0) {
        m_panel->showEndSearch(m_form.endSearchPicture());
        List2BSearchPos = -1;
        return;
    }
    List2BSearchPos = hit;
    m_sub->setTop(hit);
    m_sub->show();
    subSubjectRowUp(1);
}

}  // namespace book
