#pragma once
// book::SubjectIndexPanel: the subject index (List2Pnl) — three columns: the main subjects (with gauge and a
// query box), the sub-subjects of the chosen subject (with a second query box) and the places of the chosen
// sub-subject. Choosing a place opens its supplication at its page.

#include <memory>
#include <string>
#include <vector>

#include "book/floating_panel.h"
#include "book/query_box.h"
#include "readers/paged_line_view.h"

namespace book {

class TZerbinForm;

class SubjectIndexPanel {
public:
    explicit SubjectIndexPanel(TZerbinForm& form);

    FloatingPanel& panel() { return *m_panel; }
    readers::PagedLineView& subjects() { return *m_subjects; }
    readers::PagedLineView& subSubjects() { return *m_sub; }
    readers::PagedLineView& places() { return *m_places; }
    QueryBox& query() { return *m_query; }
    QueryBox& queryB() { return *m_queryB; }
    void opened();
    void closed();
    void subjectRowUp(int row);
    void subSubjectRowUp(int row);
    void placeRowUp(int row);
    void List2GoSearchLblClick();
    void List2GoSearchBLblClick();

    int SubjectNum = -1;
    int List2SearchPos = -1, List2BSearchPos = -1;

private:
    TZerbinForm& m_form;
    std::vector<std::string> m_subjectNames, m_links, m_hits, m_subEntries;
    std::unique_ptr<FloatingPanel> m_panel;
    std::unique_ptr<readers::PagedLineView> m_subjects, m_sub, m_places;
    std::unique_ptr<QueryBox> m_query, m_queryB;
};

}  // namespace book
