#pragma once
// book::BookSearchPanel: the reader's search panel (List4Pnl) — the glyph query caption with its caret and
// go button, the English switch with its edit box, the five scope check boxes, the supplication choice with
// its number chooser, the match mode (which is also the title-wide exact-match switch), the end-of-search
// picture and the four blinking hit frames. The run's decisions are BookSearchRun's; this class does what
// they ask of the screen: opening supplications, scanning the scopes, turning pages, framing hits.

#include <QObject>

#include <array>
#include <memory>

#include "book/book_search_run.h"
#include "book/floating_panel.h"
#include "book/number_grid.h"
#include "book/query_box.h"
#include "book/search_rects.h"
#include "ui/shape.h"
#include "ui/text_label.h"
#include "ui/timer.h"

class QLineEdit;
class QJsonObject;

namespace book {

class TZerbinForm;

class BookSearchPanel final : private SearchHost {
  public:
    BookSearchPanel(TZerbinForm& form, FloatingPanel& panel);
    ~BookSearchPanel() override;

    FloatingPanel& panel() { return m_panel; }
    QueryBox& query() { return *m_query; }
    QLineEdit* edit() const { return m_edit; }
    BookSearchRun& run() { return m_run; }
    const BookSearchRun& run() const { return m_run; }

    // At every show of the reader: the current supplication only, similar matching.
    void reset();
    // The panel opened (searchLblClick): a new run.
    void opened();
    // The panel was hidden (by its own close, another panel, Esc or the screen closing).
    void closed();

    // One step of the run: the go button passes true, Enter false.
    void List4GoSearchLblClick(bool fromGoButton);
    void List4Check1LblClick(int tag);
    void List4ThisDoaaLblClick(int tag);
    void List4MoshabehLblClick(int tag);
    void List4NumsListBoxClick(int n);
    void EnImgClick();
    void List4EndSearchImgClick();
    // The close button: while a run is pending and not cancelled it only cancels the run.
    bool List4ExitLblClick();
    // The first Esc: cancels a pending run. Returns whether it did.
    bool cancelRun() { return m_run.cancel(); }

    // Hides the text frames and stops their timers (every page shown, the supplication arrows).
    void hideTextHits();
    // The same for the commentary frames (every refill of the pane).
    void hideSharhHits();
    // The supplication arrows: a following search starts afresh.
    void supplicationChanged();

    bool EnglishQuery() const { return m_english; }
    // A continuation of the run waits in the event queue.
    bool stepQueued() const { return m_stepQueued; }
    bool numbersVisible() const { return !m_numsPnl->isHidden(); }
    const ScopeFlags& SearchChecks() const { return m_checks; }
    DoaaChoice choice() const { return m_choice; }
    NumberGrid& numbers() { return *m_grid; }
    bool englishTyped() const;
    void clearEnglish();
    void addFields(QJsonObject& o) const;

  private:
    bool canSearch() const override;
    void prepareStep() override;
    void openSupplication(int d) override;
    ScopeFlags presentScopes() const override;
    Scan scanScope(int scope, readers::ScanCursor& cursor) override;
    void showSpill() override;
    void showEndSearch() override;
    void queueStep() override;

    Scan scanText(readers::ScanCursor& cursor, const readers::ScanQuery& q);
    Scan scanPane(int scope, readers::ScanCursor& cursor, const readers::ScanQuery& q);
    void showFrame(ui::Shape* frame, ui::Timer* timer, const QRect& r);
    void blink(ui::Shape* frame, bool paused);
    void hoverReset();
    void showEnImg(bool hovered);

    TZerbinForm& m_form;
    FloatingPanel& m_panel;
    BookSearchRun m_run;
    std::unique_ptr<QueryBox> m_query;
    QLineEdit* m_edit = nullptr;
    ui::ImageControl* m_enImg = nullptr;
    std::array<ui::ImageControl*, kSearchScopes> m_checkImg{};
    std::array<ui::ImageControl*, 3> m_choiceImg{};
    std::array<ui::ImageControl*, 2> m_modeImg{};
    ui::Panel* m_numsPnl = nullptr;
    ui::TextLabel* m_numsLbl = nullptr;
    NumberGrid* m_grid = nullptr;
    ui::Shape *m_searchShp1 = nullptr, *m_searchShp2 = nullptr, *m_sharhShp1 = nullptr, *m_sharhShp2 = nullptr;
    ui::Timer *m_searchTmr1 = nullptr, *m_searchTmr2 = nullptr, *m_sharhTmr1 = nullptr,
              *m_sharhTmr2 = nullptr;

    ScopeFlags m_checks{true, false, false, false, false};
    DoaaChoice m_choice = DoaaChoice::This;
    bool m_english = false;
    int m_hoveredCheck = 0;
    int m_spillPage = 0;
    bool m_stepQueued = false;
};

} // namespace book
