/*
 * Pastes both photos onto black surfaces of one size, so the same block rectangles fit both and a
 * smaller new photo still covers the old one. The block lists are computed once at construction;
 * each drawStep then uses one list and advances m_step, and finish drains the rest.
 */
#include "games/photo_wipe.h"

#include <QPainter>

namespace games {
namespace {

// A 600 x 450 surface with the picture at its top left.
QImage surfaceOf(const QImage& picture) {
    QImage s(PhotoWipe::kColumns * PhotoWipe::kBlockWidth, PhotoWipe::kRows * PhotoWipe::kBlockHeight,
             QImage::Format_RGB32);
    s.fill(Qt::black);
    QPainter p(&s);
    p.drawImage(0, 0, picture);
    return s;
}

}  // namespace

std::vector<std::vector<QPoint>> PhotoWipe::blockOrder(bool forward) {
    std::vector<std::vector<QPoint>> steps;
    for (int k = 1; k <= kSteps; ++k) {
        const int i = forward ? k : kSteps + 1 - k;
        std::vector<QPoint> blocks;
        // The blocks of step i satisfy column + row = i - 1. For i = 20, columns below 15 need j
        // >= 5 and rows below 18 need j <= 17, which leaves 13 blocks.
        for (int j = 0; j < i; ++j) {
            const int column = i - 1 - j, row = j;
            if (column < kColumns && row < kRows) blocks.emplace_back(column, row);
        }
        steps.push_back(std::move(blocks));
    }
    return steps;
}

PhotoWipe::PhotoWipe(const QImage& shown, const QImage& next, bool forward)
    : m_shown(surfaceOf(shown)), m_next(surfaceOf(next)), m_order(blockOrder(forward)) {}

bool PhotoWipe::drawStep() {
    if (!running()) return false;
    QPainter p(&m_shown);
    for (const QPoint& b : m_order[static_cast<std::size_t>(m_step)]) {
        const QRect r(b.x() * kBlockWidth, b.y() * kBlockHeight, kBlockWidth, kBlockHeight);
        p.drawImage(r.topLeft(), m_next, r);
    }
    ++m_step;
    return true;
}

void PhotoWipe::finish() {
    while (drawStep()) {
    }
}

}  // namespace games
