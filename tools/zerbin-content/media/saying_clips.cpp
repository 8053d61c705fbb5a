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
#include "media/swf_movie_maker.h"
#include "media/synth.h"
#include "swf/painter_recorder.h"
#include "swf/swf_writer.h"

#include <QFile>

#include <array>
#include <functional>
#include <optional>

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

// The card's paper grain: a small picture repeated over the card (the movie's bitmap).
QImage paperGrain() {
    QImage grain(16, 16, QImage::Format_ARGB32);
    std::uint32_t seed = 0x5A17u;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            seed = seed * 1664525u + 1013904223u;
            grain.setPixelColor(x, y, QColor(0x8A, 0x6A, 0x3A, static_cast<int>((seed >> 24) % 22)));
        }
    return grain;
}

// A soft bell as the saying starts to be written, and a lower one as it fades.
Pcm sayingSound(int index) {
    Synth synth(kSeconds, false);
    const double base = pitch(523.25, 100.0 * (index % 5));
    synth.add({0.3, 0.4, base, 0.22f, Timbre::Bell});
    synth.add({0.55, 0.4, pitch(base, 700), 0.14f, Timbre::Bell});
    synth.add({5.2, 0.5, pitch(base, -500), 0.16f, Timbre::Bell});
    Pcm pcm = synth.take();
    pcm.samples().resize(static_cast<std::size_t>(kSeconds * pcm.rate()), 0.0f);
    return pcm;
}

}  // namespace

// An SWF movie: the card (gradient, frame, tiled paper grain) drawn once; the four corner stars in a sprite
// that turns them; the saying's text as shapes, written in line by line under masks that are morph shapes
// growing from the right; a gold point leading the pen; the text faded out by a colour transform; a soft
// bell as stream sound.
void makeSayingClip(int number, const std::filesystem::path& out, const std::filesystem::path& scratch) {
    const auto& sayings = animatedSayings();
    const int index = number - 584;
    if (index < 0 || index >= static_cast<int>(sayings.size()))
        throw std::invalid_argument("no animated saying numbered " + std::to_string(number));
    const QString saying = QString::fromStdString(sayings[static_cast<std::size_t>(index)]);
    const WrittenSaying text = sayingText(saying);
    const int frames = static_cast<int>(kSeconds * kFps);
    swf::SwfWriter w(QSize(kSayingClipWidth, kSayingClipHeight), kFps);
    w.setBackground(art::kParchment);
    w.streamMp3(mp3Bytes(sayingSound(index), scratch, "saying" + std::to_string(number)));
    swf::PainterRecorder recorder(w, QSize(kSayingClipWidth, kSayingClipHeight));
    auto record = [&recorder](const std::function<void(QPainter&)>& draw) {
        {
            QPainter p(&recorder);
            draw(p);
        }
        return recorder.take();
    };
    // The card without its stars, and the grain over it.
    const QRectF all(0, 0, kSayingClipWidth, kSayingClipHeight);
    std::vector<swf::Layer> card = record([&](QPainter& p) {
        art::verticalGradient(p, all, art::kParchment, art::kParchmentEdge);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(art::kGold, 1.4));
        p.drawRect(all.adjusted(2, 2, -3, -3));
        p.setPen(QPen(art::kGold, 0.6));
        p.drawRect(all.adjusted(4.5, 4.5, -5.5, -5.5));
    });
    swf::Fill grain;
    grain.kind = swf::Fill::Kind::Bitmap;
    grain.bitmap = w.defineBitmap(paperGrain());
    grain.clipped = false;
    QPainterPath cardArea;
    cardArea.addRect(all.adjusted(5, 5, -6, -6));
    card.push_back(swf::Layer{cardArea, grain, std::nullopt});
    const auto cardId = w.defineShape(card);
    // One star, turned by its sprite a step a frame, placed at the four corners.
    swf::Timeline turning;
    constexpr int kTurnFrames = 24;
    for (int f = 0; f < kTurnFrames; ++f) {
        const double t = static_cast<double>(f) / kFps;
        const auto star = w.defineShape(art::starPath(QPointF(0, 0), 3.2, t * 0.6), art::kGold);
        if (f > 0) turning.remove(1);
        turning.place(1, star);
        turning.showFrame();
    }
    const auto starSprite = w.defineSprite(turning);
    // The text, once, as glyph outlines.
    const std::vector<swf::Layer> textLayers = record([&](QPainter& p) {
        const QRectF area(8, 9, kSayingClipWidth - 16, kSayingClipHeight - 18);
        art::fittedText(p, area, saying, art::arabicFont(17, true), art::kInk, Qt::AlignCenter | Qt::TextWordWrap);
    });
    const auto textId = w.defineShape(textLayers);
    // A mask for each line: a morph from a sliver at the line's right end to the whole line.
    std::vector<std::uint16_t> masks;
    for (const QRectF& line : text.lines) {
        QPainterPath from, to;
        from.addRect(QRectF(line.right() - 0.05, line.top(), 0.05, line.height()));
        to.addRect(line);
        masks.push_back(w.defineMorph(from, Qt::black, to, Qt::black));
    }
    QPainterPath dot;
    dot.addEllipse(QPointF(0, 0), 9, 9);
    QColor goldClear = art::kGold;
    goldClear.setAlpha(0);
    QColor goldGlow = art::kGold;
    goldGlow.setAlphaF(0.8f);
    const auto pen = w.defineShape({swf::Layer{dot, swf::Fill{swf::Fill::Kind::Radial, Qt::black, {0, 0}, {9, 0},
                                                              {{0, goldGlow}, {1, goldClear}}, 0, {}, true},
                                               std::nullopt}});
    w.place(1, cardId);
    const QPointF corners[] = {{3.5, 3.5}, {kSayingClipWidth - 4.0, 3.5}, {3.5, kSayingClipHeight - 4.0},
                               {kSayingClipWidth - 4.0, kSayingClipHeight - 4.0}};
    for (int k = 0; k < 4; ++k) w.place(static_cast<std::uint16_t>(2 + k), starSprite, {QTransform::fromTranslate(corners[k].x(), corners[k].y()), {}, {}, {}});
    // Depths: line k's mask at 10 + 2k clips the text placed at 11 + 2k; the pen's point above them all.
    const std::uint16_t penDepth = static_cast<std::uint16_t>(10 + 2 * text.lines.size() + 1);
    bool penShown = false;
    std::vector<bool> started(text.lines.size(), false);
    for (int n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kFps;
        const double written = art::ease(t, 0.3, 3.0) * static_cast<double>(text.lines.size());
        const double fadeOut = 1 - art::ease(t, 5.2, 5.9);
        const std::array<double, 8> fade{1, 1, 1, fadeOut, 0, 0, 0, 0};
        std::optional<QPointF> point;
        for (std::size_t k = 0; k < text.lines.size(); ++k) {
            const double part = std::clamp(written - static_cast<double>(k), 0.0, 1.0);
            if (part <= 0) break;
            const auto maskDepth = static_cast<std::uint16_t>(10 + 2 * k);
            const auto ratio = static_cast<std::uint16_t>(std::lround(part * 65535));
            if (!started[k]) {
                w.place(maskDepth, masks[k], {QTransform(), {}, ratio, static_cast<std::uint16_t>(maskDepth + 1)});
                w.place(static_cast<std::uint16_t>(maskDepth + 1), textId, {QTransform(), fade, {}, {}});
                started[k] = true;
            } else {
                w.move(maskDepth, {QTransform(), {}, ratio, {}});
                if (fadeOut < 1) w.move(static_cast<std::uint16_t>(maskDepth + 1), {QTransform(), fade, {}, {}});
            }
            if (part < 1) point = QPointF(text.lines[k].right() - text.lines[k].width() * part, text.lines[k].center().y());
        }
        if (point) {
            const swf::Placement at{QTransform::fromTranslate(point->x(), point->y()), {}, {}, {}};
            if (!penShown) w.place(penDepth, pen, at);
            else w.move(penDepth, at);
            penShown = true;
        } else if (penShown) {
            w.remove(penDepth);
            penShown = false;
        }
        w.showFrame();
    }
    const QByteArray bytes = w.finish(true);
    QFile f(QString::fromStdString(out.string()));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + out.string());
}

}  // namespace zc::media
