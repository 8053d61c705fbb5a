#pragma once
// AppState: the title's shared state, one object handed to every screen (no other globals).

#include <filesystem>
#include <vector>

#include "text/normalize.h"

namespace app {

struct AppState {
    std::filesystem::path AppDir;     // the title directory, holding Data/
    std::vector<int> ScreenHistory;   // tags of the shown screens that are on the history, main menu first
    bool MusicEnabled = true;
    bool TransitionsEnabled = false;
    int CurrentTopic = 0;             // 1..12 (9: the sub-menu of topics 10..12)
    int AudioListKind = 0;            // 3..6
    int Selection = 0;                // 1..9, the matching set
    int BackVariant = 0;              // 0..2
    int FeedbackKind = 0;             // 0..6
    // The book search panel's exact-match mark. It is one switch for every search of the title: while it is
    // set, DelHarakat keeps the alef variants apart (the list queries and the title searches included).
    bool ExactMatch = false;

    text::AlefMatching alefMatching() const { return ExactMatch ? text::AlefMatching::Exact : text::AlefMatching::Fold; }

    int historyTop() const { return ScreenHistory.empty() ? 0 : ScreenHistory.back(); }
};

}  // namespace app
