/*
 * Advances a search one step per call, leaving everything that touches the screen to the host. A
 * step first settles cancellation, blocking and a pending second half of a hit, then builds the
 * queue if a new run was asked for and scans the supplication at its end. The queue, the done
 * marks and the cursor survive between calls, so a hit simply returns and the following step
 * resumes behind it.
 */
#include "book/book_search_run.h"

namespace book {

std::vector<int> buildSearchQueue(DoaaChoice choice, int current, const std::vector<bool>& selected) {
    std::vector<int> queue;
    if (choice == DoaaChoice::This)
        return {current};
    // Pushed in descending order because the run takes from the back: with 2 and 7 selected the
    // queue is {7, 2}, and 2 is searched first.
    for (int n = content::kSupplicationCount - 1; n >= 0; --n) {
        const auto i = static_cast<std::size_t>(n);
        if (choice == DoaaChoice::All || (i < selected.size() && selected[i]))
            queue.push_back(n);
    }
    return queue;
}

int nextSearchScope(const ScopeFlags& checked, const ScopeFlags& present, const ScopeFlags& done,
                    bool english) {
    for (int k = 1; k <= kSearchScopes; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if ((k == kEnglishScope) != english)
            continue;
        if (checked[i] && present[i] && !done[i])
            return k;
    }
    return 0;
}

BookSearchRun::Outcome BookSearchRun::finish(Outcome o) {
    last = o;
    return o;
}

BookSearchRun::Outcome BookSearchRun::step(SearchHost& host, bool fromGoButton, DoaaChoice choice,
                                           int current, const std::vector<bool>& selected,
                                           const ScopeFlags& checked, bool english) {
    // Taken and cleared at once, so only the step right after a continuation skips reopening the
    // supplication; even a cancelled or blocked step uses it up.
    const int opened = m_opened;
    m_opened = -1;
    if (fromGoButton)
        CancelSearch = false;
    if (CancelSearch)
        return finish(Outcome::Cancelled);
    if (!host.canSearch())
        return finish(Outcome::Blocked);
    host.prepareStep();
    // Comes before any queue work, since the supplication must stay open on the hit's page until
    // its second part is shown.
    if (PageSpill) {
        host.showSpill();
        PageSpill = false;
        return finish(Outcome::Spill);
    }
    if (NewSearch) {
        NewSearch = false;
        SearchQueue = buildSearchQueue(choice, current, selected);
        // Scopes left done by an interrupted run would be skipped in the new one.
        ScopeDone = {};
    }
    if (SearchQueue.empty()) {
        host.showEndSearch();
        return finish(Outcome::End);
    }
    if (SearchQueue.back() != opened)
        host.openSupplication(SearchQueue.back());
    if (scanScopes(host, checked, english))
        return finish(Outcome::Hit);

    cursor = {};
    m_cursorScope = 0;
    SearchQueue.pop_back();
    if (SearchQueue.empty()) {
        host.showEndSearch();
        return finish(Outcome::End);
    }
    host.openSupplication(SearchQueue.back());
    m_opened = SearchQueue.back();
    ScopeDone = {};
    host.queueStep();
    return finish(Outcome::NextSupplication);
}

bool BookSearchRun::scanScopes(SearchHost& host, const ScopeFlags& checked, bool english) {
    const ScopeFlags present = host.presentScopes();
    // Ends because each scope scanned to its end is marked done, and nextSearchScope passes over
    // it from then on.
    while (const int k = nextSearchScope(checked, present, ScopeDone, english)) {
        // A cursor left in another scope (its box was unticked while the run waited) means nothing here.
        if (k != m_cursorScope)
            cursor = {};
        const SearchHost::Scan r = host.scanScope(k, cursor);
        if (r != SearchHost::Scan::Done) {
            PageSpill = r == SearchHost::Scan::HitSpillsPage;
            m_cursorScope = k;
            return true;
        }
        m_cursorScope = 0;
        ScopeDone[static_cast<std::size_t>(k - 1)] = true;
    }
    return false;
}

bool BookSearchRun::cancel() {
    if (!pending() || CancelSearch)
        return false;
    CancelSearch = true;
    return true;
}

void BookSearchRun::resetCursor() {
    cursor = {};
    m_cursorScope = 0;
    PageSpill = false;
    m_opened = -1;
}

void BookSearchRun::endDismissed() {
    NewSearch = true;
    ScopeDone = {};
    resetCursor();
}

void BookSearchRun::closed() {
    // An empty queue makes pending() false, so a later cancel() has nothing to stop. ScopeDone may
    // keep old marks here, because NewSearch makes the next queue build clear them.
    SearchQueue.clear();
    CancelSearch = false;
    NewSearch = true;
    resetCursor();
}

} // namespace book
