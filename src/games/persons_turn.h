#pragma once
// PersonsTurn: one turn of the persons quiz, drawn free of widgets — which pane holds the right person and
// which animation file each of the three panes plays (one of 43 right persons, two different ones of the 77
// others).

#include <array>
#include <random>

namespace games {

struct PersonsTurn {
    static constexpr int kOthers = 77;
    static constexpr int kRights = 43;
    static constexpr int kFirstOther = 790;  // 790..866
    static constexpr int kFirstRight = 867;  // 867..909

    int rightPane = 1;             // 1..3
    std::array<int, 3> files{};    // panes 1..3, left to right

    static PersonsTurn draw(std::mt19937& random);
};

}  // namespace games
