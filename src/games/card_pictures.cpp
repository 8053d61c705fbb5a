/*
 * Cuts and tints pictures with QPainter and merges an overlay by direct pixel access. The overlay
 * from matchedOverlay is made to be passed to orInverted, which turns its darkness into light on
 * the card.
 */
#include "games/card_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace games {

namespace {
constexpr int kWorking = 400;
constexpr int kTile = 80;
constexpr QSize kCard{162, 125};
} // namespace

QImage puzzleWorkingPicture(const QImage& picture) {
    QImage working(kWorking, kWorking, QImage::Format_RGB32);
    working.fill(Qt::white);
    QPainter p(&working);
    p.drawImage(0, 0, picture);
    return working;
}

QImage puzzleTile(const QImage& working, int k) {
    // Tiles count from 1, row by row, five to a row. For k = 7, 6 % 5 = 1 and 6 / 5 = 1, so the
    // tile starts at (80, 80); k = 25 starts at (320, 320).
    return working.copy(kTile * ((k - 1) % 5), kTile * ((k - 1) / 5), kTile, kTile);
}

QImage restingFace(const QImage& hoverFrame) {
    QImage face = hoverFrame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&face);
    // The dark blue covers at 90 of 255, about a third, so the hover frame still shows through.
    p.fillRect(face.rect(), QColor(6, 16, 28, 90));
    return face;
}

QImage matchedOverlay() {
    // White leaves the card as it is; the darker the overlay, the more the card lights up: a soft frame and a
    // tick in the corner.
    QImage over(kCard, QImage::Format_RGB32);
    over.fill(Qt::white);
    QPainter p(&over);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xB0, 0xA0, 0x40), 4));
    p.drawRoundedRect(QRectF(2, 2, kCard.width() - 4, kCard.height() - 4), 8, 8);
    p.setPen(QPen(QColor(0x40, 0x30, 0x00), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(kCard.width() - 42, kCard.height() - 26);
    tick.lineTo(kCard.width() - 32, kCard.height() - 16);
    tick.lineTo(kCard.width() - 14, kCard.height() - 38);
    p.drawPath(tick);
    return over;
}

void orInverted(QImage& card, const QImage& overlay) {
    // The loop reads pixels as 32-bit QRgb, so other formats are converted first.
    if (card.format() != QImage::Format_RGB32 && card.format() != QImage::Format_ARGB32)
        card = card.convertToFormat(QImage::Format_RGB32);
    const QImage over = overlay.convertToFormat(QImage::Format_RGB32);
    // Only the area both pictures share is merged; the rest of the card stays as it was.
    const int w = std::min(card.width(), over.width());
    const int h = std::min(card.height(), over.height());
    for (int y = 0; y < h; ++y) {
        auto* c = reinterpret_cast<QRgb*>(card.scanLine(y));
        const auto* o = reinterpret_cast<const QRgb*>(over.constScanLine(y));
        // For one channel, c = 0x20 and o = 0xB0 give 0x20 | 0x4F = 0x6F. A white overlay adds 0
        // and a black one gives 0xFF. The mask leaves the card's top byte alone.
        for (int x = 0; x < w; ++x)
            c[x] = (c[x] | (~o[x] & 0x00FFFFFFu)) | (c[x] & 0xFF000000u);
    }
}

} // namespace games
