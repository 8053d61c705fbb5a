#pragma once
// PhotoWipe: the album's change from one photo to the next, drawn as a diagonal block wipe.
//
// The 600 x 450 photo is cut into blocks 40 wide and 25 high (15 columns by 18 rows). Step i (1..32) copies
// the blocks of one diagonal from the new photo onto the shown one: for j = 0..i-1 the block at column
// i-1-j, row j, skipping those outside the photo. Forward runs i = 1..32, so the new photo spreads from the
// top left corner; backward runs i = 32..1, from the bottom right corner. The screen draws one step per tick
// of a display-rate timer, so the wipe is seen as it progresses and nothing waits in a loop.

#include <QImage>
#include <QPoint>

#include <vector>

namespace games {

class PhotoWipe {
public:
    static constexpr int kColumns = 15;
    static constexpr int kRows = 18;
    static constexpr int kBlockWidth = 40;
    static constexpr int kBlockHeight = 25;
    static constexpr int kSteps = 32;

    // The blocks (column, row) that each step copies, in the order of the steps and of the copies.
    static std::vector<std::vector<QPoint>> blockOrder(bool forward);

    PhotoWipe() = default;
    // Starts from `shown` (the current photo) towards `next`; both are drawn at the top left of 600 x 450.
    PhotoWipe(const QImage& shown, const QImage& next, bool forward);

    bool running() const { return m_step < static_cast<int>(m_order.size()); }
    int stepsDone() const { return m_step; }
    // Copies the blocks of the next step; false when there was none left.
    bool drawStep();
    // Copies every block that is left.
    void finish();
    const QImage& shown() const { return m_shown; }

private:
    QImage m_shown;
    QImage m_next;
    std::vector<std::vector<QPoint>> m_order;
    int m_step = 0;
};

}  // namespace games
