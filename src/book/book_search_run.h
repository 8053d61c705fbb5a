#pragma once
// book::BookSearchRun: the decisions of the book search run, free of widgets. A run walks a queue of
// supplications (consumed from its end, so they are searched in increasing order) and, inside each, the
// ticked scopes in a fixed order: text, commentary 1, 2, 3, English. Each step shows at most one hit; the
// scan cursor and the done marks of the scopes carry the run from one step to the next.
//
// What a step touches on the screen goes through SearchHost, which the reader implements and tests fake.
// A step that moves on to the next supplication does not recurse: it asks the host to queue the next step
// on the event loop, so a cancel (Esc, the close button) is seen between supplications.

#include <array>
#include <vector>

#include "book/book_save.h"
#include "readers/search_scan.h"

namespace book {

// Scopes 1..5: the text, the three commentaries, the English translation.
inline constexpr int kSearchScopes = 5;
inline constexpr int kEnglishScope = 5;
using ScopeFlags = std::array<bool, kSearchScopes>;

// The supplications of a choice, last to be searched first: this one; the selected numbers from 83 down to 0;
// all from 83 down to 0.
std::vector<int> buildSearchQueue(DoaaChoice choice, int current, const std::vector<bool>& selected);

// The first scope to scan: ticked, present for the supplication, of the query's kind (English mode searches
// only scope 5, otherwise only 1..4) and not yet scanned to its end. 0 when none is left.
int nextSearchScope(const ScopeFlags& checked, const ScopeFlags& present, const ScopeFlags& done,
                    bool english);

class SearchHost {
  public:
    virtual ~SearchHost() = default;
    // Whether a query can be searched: nothing typed, or the end-of-search picture up, stops a step.
    virtual bool canSearch() const = 0;
    // The recitation paused and the four hit rectangles hidden with their timers.
    virtual void prepareStep() = 0;
    // Opens supplication d on its first page (reloading its text).
    virtual void openSupplication(int d) = 0;
    // Which scopes have their file for the current supplication.
    virtual ScopeFlags presentScopes() const = 0;
    // Scans scope k from the cursor. On a hit it shows the hit and says whether its second part lies on the
    // next page; at the scope's end it leaves a fresh cursor.
    enum class Scan { Done, Hit, HitSpillsPage };
    virtual Scan scanScope(int scope, readers::ScanCursor& cursor) = 0;
    // The second part of the last text hit on the page after the hit's page.
    virtual void showSpill() = 0;
    virtual void showEndSearch() = 0;
    // Runs step(nullptr-sender) later, from the event loop.
    virtual void queueStep() = 0;
};

class BookSearchRun {
  public:
    // What the last step did (for the screen's fields and for tests).
    enum class Outcome { Idle, Cancelled, Blocked, Hit, Spill, NextSupplication, End };

    // One step of the run. `fromGoButton` is true for a press of the go button itself, false for Enter and
    // for the run's own continuation.
    Outcome step(SearchHost& host, bool fromGoButton, DoaaChoice choice, int current,
                 const std::vector<bool>& selected, const ScopeFlags& checked, bool english);

    // The first Esc or close while a run is pending only cancels it. Returns whether it did.
    bool cancel();
    bool pending() const { return !SearchQueue.empty(); }
    // A fresh cursor: the next scan starts at the first word of its scope.
    void resetCursor();
    // The next step rebuilds the queue.
    void restart() { NewSearch = true; }
    // The end-of-search picture was dismissed: a new run, from the start.
    void endDismissed();
    // The panel closed: the run is over.
    void closed();
    bool NewSearch = true;
    bool CancelSearch = false;
    bool PageSpill = false;
    std::vector<int> SearchQueue;
    ScopeFlags ScopeDone{};
    readers::ScanCursor cursor;
    Outcome last = Outcome::Idle;

  private:
    Outcome finish(Outcome o);
    // Scans the scopes of the supplication the queue ends with; true when a hit is shown.
    bool scanScopes(SearchHost& host, const ScopeFlags& checked, bool english);

    int m_opened = -1;     // the supplication the continuation has just opened
    int m_cursorScope = 0; // the scope the cursor was left in by a hit
};

} // namespace book
