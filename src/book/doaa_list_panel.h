#pragma once
// book::DoaaListPanel: the supplication list (List1Pnl) — seven titles at a time with its line buttons and
// gauge, the row of the current supplication in red, a query box that finds the next title holding the typed
// word, and the one place that makes a supplication current (a row released with the left button).

#include <memory>

#include "book/floating_panel.h"
#include "book/query_box.h"
#include "readers/paged_line_view.h"

namespace book {

class TZerbinForm;

class DoaaListPanel {
public:
    explicit DoaaListPanel(TZerbinForm& form);

    FloatingPanel& panel() { return *m_panel; }
    readers::PagedLineView& view() { return *m_view; }
    QueryBox& query() { return *m_query; }
    int List1Top() const { return m_view->top(); }
    void setList1Top(int top);
    void ShowList1() { m_view->show(); }
    void List1Percent() { m_view->percent(); }
    void List1Lbl1MouseUp(int row);
    void List1GoSearchLblClick();
    void opened();
    int List1SearchPos = -1;

private:
    TZerbinForm& m_form;
    std::unique_ptr<FloatingPanel> m_panel;
    std::unique_ptr<readers::PagedLineView> m_view;
    std::unique_ptr<QueryBox> m_query;
};

}  // namespace book
