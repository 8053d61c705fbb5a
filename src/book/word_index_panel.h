#pragma once
// book::WordIndexPanel: the word index (List3Pnl) — the words (seven rows, with gauge) and the places of the
// chosen word (nine rows: page and supplication). Choosing a place opens its supplication at the page of the
// line and frames the line in red.

#include <memory>
#include <string>
#include <vector>

#include "book/floating_panel.h"
#include "book/query_box.h"
#include "readers/paged_line_view.h"

namespace book {

class TZerbinForm;

class WordIndexPanel {
public:
    explicit WordIndexPanel(TZerbinForm& form);

    FloatingPanel& panel() { return *m_panel; }
    readers::PagedLineView& words() { return *m_words; }
    readers::PagedLineView& places() { return *m_places; }
    QueryBox& query() { return *m_query; }
    void opened();
    void wordRowUp(int row);
    void placeRowUp(int row);
    void List3GoSearchLblClick();

    int WordNum = -1;
    int OccurrenceNum = -1;
    int List3SearchPos = -1;

private:
    TZerbinForm& m_form;
    std::vector<std::string> m_words_, m_links;
    std::vector<int> m_hitDoaa, m_hitLine;
    std::unique_ptr<FloatingPanel> m_panel;
    std::unique_ptr<readers::PagedLineView> m_words;
    std::unique_ptr<readers::PagedLineView> m_places;
    std::unique_ptr<QueryBox> m_query;
};

}  // namespace book
