/*
 * Ties a paged view of the titles, a query box and their floating panel to the form. A released
 * row and a successful search both end in List1Lbl1MouseUp, which colours the row and has the form
 * open the supplication. The view's top line and the form's DoaaNum give List1Row, so it is worked
 * out again when the top moves.
 */
#include "book/doaa_list_panel.h"

#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_list_panels_layout.h"
#include "book/list_search.h"
#include "book/zerbin_form.h"
#include "ui/glyph_text.h"

namespace book {

namespace L = layout::TZerbinForm;

DoaaListPanel::DoaaListPanel(TZerbinForm& form) : m_form(form) {
    FloatingPanel::Spec ps;
    ps.name = "List1Pnl";
    ps.rect = L::List1Pnl;
    ps.picture = "S127";
    ps.exit = L::List1ExitLbl;
    ps.endSearch = L::List1EndSearchPnl;
    ps.carets = {L::List1CursorPnl};
    ps.caretNames = {"List1CursorPnl"};
    m_panel = std::make_unique<FloatingPanel>(&form, ps);
    QWidget* p = m_panel->panel();

    readers::PagedLineView::Spec vs;
    vs.rowPrefix = "List1Lbl";
    vs.rows.assign(L::List1Lbl.begin(), L::List1Lbl.end());
    vs.family = ui::kTahomaGlyphs;
    vs.pixelSize = 15;
    vs.steps = {{"List1UpLbl", "List1DownLbl", L::List1UpLbl, L::List1DownLbl, {}, {}},
                {"List1ScollUpLbl", "List1ScollDownLbl", L::List1ScollUpLbl, L::List1ScollDownLbl, "List1ScollUpTmr",
                 "List1ScollDownTmr"}};
    vs.gaugeName = "List1Gauge";
    vs.gauge = L::List1Gauge;
    vs.rule = {6, 8, 13};
    m_view = std::make_unique<readers::PagedLineView>(p, vs);
    m_view->setLines(form.DoaaTitles());
    m_view->plainColour = [this] { return m_form.listColour(); };
    m_view->ignoresMouse = [this] { return m_panel->endSearchShowing(); };
    m_view->onHoverReset = [this] { m_form.HideAllImages(); };
    m_view->onRowMove = [this](int row) { m_form.setWheelTarget(row > 0 ? wheel::Supplications : wheel::None); };
    // Repeats the sum of setList1Top for moves that the view reports itself.
    m_view->onTopMoved = [this](int) { m_form.List1Row = m_form.DoaaNum - m_view->top() + 1; };
    for (int k = 1; k <= m_view->rows(); ++k) {
        ui::TextLabel* row = m_view->row(k);
        row->onMouseUp = [this, k](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) List1Lbl1MouseUp(k);
        };
        row->onDblClick = [this, k](ui::Control&) {
            if (m_panel->endSearchShowing() || m_view->row(k)->caption().isEmpty()) return;
            m_form.togglePanel(1);
        };
    }

    ui::Panel* caret = m_panel->caret(0);
    m_query = std::make_unique<QueryBox>(p, "List1SearchLbl", L::List1SearchLbl, caret, "List1GoSearchLbl",
                                         L::List1GoSearchLbl, form.goImages());
    m_query->blocked = [this] { return m_panel->endSearchShowing(); };
    m_query->onGo = [this] { List1GoSearchLblClick(); };
    // Assigned once m_query exists, because the handler reaches the go button's picture through
    // it.
    m_panel->onHideImages = [this] { m_query->goImg()->clear(); };
    m_panel->onBackgroundMove = [this] { m_form.setWheelTarget(wheel::None); };
}

// With DoaaNum 12 and top 10 the current supplication is on row 3; with top 20 the sum gives -7, a
// row that is not on show. The top is read back from the view, so the sum uses the line the view
// holds.
void DoaaListPanel::setList1Top(int top) {
    m_view->setTop(top);
    m_form.List1Row = m_form.DoaaNum - m_view->top() + 1;
}

// The number to open is the List1Row sum turned round: row 3 with top 10 gives 12. Empty rows and
// the title already selected are passed over.
void DoaaListPanel::List1Lbl1MouseUp(int row) {
    if (m_panel->endSearchShowing()) return;
    const QByteArray caption = m_view->row(row)->caption();
    if (caption.isEmpty() || caption == m_view->selected()) return;
    m_view->setSelected(caption);
    // All rows go back to the plain colour, since the row that was red is not remembered.
    for (int k = 1; k <= m_view->rows(); ++k) m_view->row(k)->setColor(m_form.listColour());
    m_view->row(row)->setColor(Qt::red);
    m_form.List1Row = row;
    m_form.openSupplication(row + m_view->top() - 1);
}

void DoaaListPanel::opened() {
    List1SearchPos = -1;
    ShowList1();
    List1Percent();
}

void DoaaListPanel::List1GoSearchLblClick() {
    const QByteArray q = m_query->label()->caption().trimmed();
    if (q.isEmpty() || m_panel->endSearchShowing()) return;
    const int hit = findNextEntry(m_form.titleLines(), List1SearchPos, q.toStdString(), m_form.state().alefMatching());
    // Going back to -1 gives the next search the same start as a newly opened panel.
    if (hit < 0) {
        m_panel->showEndSearch(m_form.endSearchPicture());
        List1SearchPos = -1;
        return;
    }
    List1SearchPos = hit;
    setList1Top(hit);
    ShowList1();
    List1Percent();
    // List1Lbl1MouseUp ignores a caption equal to the selected one, so the selection is emptied
    // for a hit on that title to be opened too.
    m_view->setSelected({});
    List1Lbl1MouseUp(1);
}

}  // namespace book
