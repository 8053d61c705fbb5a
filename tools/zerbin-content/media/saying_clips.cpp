#include "media/saying_clips.h"

#include <QImage>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "media/art.h"
#include "media/media_texts.h"
#include "media/movie_maker.h"

namespace zc::media {

namespace {

constexpr int kFps = 24;
constexpr double kSeconds = 6.0;

struct WrittenSaying {
    QImage image;           // the saying alone, on a transparent image, wrapped and sized to the card
    std::vector<QRectF> lines;  // where each written line lies, top to bottom
};

WrittenSaying sayingText(const QString& text) {
    WrittenSaying w{QImage(kSayingClipWidth, kSayingClipHeight, QImage::Format_ARGB32_Premultiplied), {}};
    w.image.fill(Qt::transparent);
    QPainter p(&w.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(8, 9, kSayingClipWidth - 16, kSayingClipHeight - 18);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    art::fittedText(p, area, text, art::arabicFont(17, true), art::kInk, flags);
    // The same fitting as fittedText, to learn how many lines it made.
    QFont font = art::arabicFont(17, true);
    QRectF used;
    for (;;) {
        p.setFont(font);
        used = p.boundingRect(area, flags, text);
        if ((used.width() <= area.width() + 0.5 && used.height() <= area.height() + 0.5) || font.pixelSize() <= 6) break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    const int count = std::max(1, static_cast<int>(std::lround(used.height() / QFontMetricsF(font).lineSpacing())));
    for (int k = 0; k < count; ++k)
        w.lines.push_back(QRectF(0, used.top() + used.height() * k / count, kSayingClipWidth, used.height() / count));
    return w;
}

void card(QPainter& p, double t) {
    const QRectF all(0, 0, kSayingClipWidth, kSayingClipHeight);
    art::verticalGradient(p, all, art::kParchment, art::kParchmentEdge);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(art::kGold, 1.4));
    p.drawRect(all.adjusted(2, 2, -3, -3));
    p.setPen(QPen(art::kGold, 0.6));
    p.drawRect(all.adjusted(4.5, 4.5, -5.5, -5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(art::kGold);
    for (const QPointF c : {QPointF(3.5, 3.5), QPointF(kSayingClipWidth - 4, 3.5), QPointF(3.5, kSayingClipHeight - 4),
                            QPointF(kSayingClipWidth - 4, kSayingClipHeight - 4)})
        p.drawPath(art::starPath(c, 3.2, t * 0.6));
}

}  // namespace

void makeSayingClip(int number, const std::filesystem::path& out, const std::filesystem::path& scratch) {
    const auto& sayings = animatedSayings();
    const int index = number - 584;
    if (index < 0 || index >= static_cast<int>(sayings.size()))
        throw std::invalid_argument("no animated saying numbered " + std::to_string(number));
    const WrittenSaying text = sayingText(QString::fromStdString(sayings[static_cast<std::size_t>(index)]));
    MovieSettings movie;
    movie.size = QSize(kSayingClipWidth, kSayingClipHeight);
    movie.frames = static_cast<int>(kSeconds * kFps);
    movie.fps = kFps;
    movie.quality = 3;
    makeMovie(out, scratch, movie, [&text](QPainter& p, int, double t) {
        card(p, t);
        // Written in line by line from the right, as Arabic is written; the pen's gold point leads the line.
        const double written = art::ease(t, 0.3, 3.0) * static_cast<double>(text.lines.size());
        const double fadeOut = 1 - art::ease(t, 5.2, 5.9);
        for (std::size_t k = 0; k < text.lines.size(); ++k) {
            const double part = std::clamp(written - static_cast<double>(k), 0.0, 1.0);
            if (part <= 0) break;
            const QRectF& line = text.lines[k];
            const double x = line.right() - line.width() * part;
            p.save();
            p.setOpacity(fadeOut);
            p.setClipRect(QRectF(x, line.top(), line.right() - x, line.height()));
            p.drawImage(0, 0, text.image);
            p.restore();
            if (part < 1) art::glow(p, QPointF(x, line.center().y()), 9, art::kGold, 0.8);
        }
    });
}

}  // namespace zc::media
