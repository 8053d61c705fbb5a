#include "app/transitions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <thread>

#include "app/transition_frames.h"
#include "ui/image_control.h"

namespace app {
namespace {

QString picture(int n) { return QStringLiteral("S0%1").arg(n, 2, 10, QLatin1Char('0')); }

// A region of device pixels in the widget's own pixels (what an update takes): each rectangle rounded out.
QRegion logicalRegion(const QRegion& device, qreal scale) {
    if (scale == 1.0) return device;
    QRegion logical;
    for (const QRect& r : device)
        logical += QRectF(r.x() / scale, r.y() / scale, r.width() / scale, r.height() / scale).toAlignedRect();
    return logical;
}

}  // namespace

Transitions::Transitions(AppState& state, content::PictureCache& pictures, std::mt19937& random)
    : m_state(state), m_pictures(pictures), m_random(random), m_interval(displayRefreshInterval()) {}

std::chrono::microseconds Transitions::displayRefreshInterval() {
    double rate = 60.0;
    if (QGuiApplication::instance())
        if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->refreshRate() > 1.0)
            rate = std::min(rate, s->refreshRate());
    return std::chrono::microseconds(static_cast<long long>(1e6 / rate));
}

QString Transitions::pictureOf(int tag, const AppState& s) {
    switch (tag) {
    case 2: return "S059";
    case 3: return "S098";
    case 4: return "S099";
    case 5: return picture(46 + s.CurrentTopic);
    case 6: return "S055";
    case 8: return "S060";
    case 9: return "S061";
    case 10: return "S062";
    case 11: return picture(60 + s.AudioListKind);
    case 12: return "S067";
    case 13: return picture(68 + s.BackVariant);
    case 14: return "S080";
    case 15: return "S081";
    case 16: return "S082";
    case 17: return "S083";
    case 18: return "S084";
    case 20: return "S092";
    case 21: return "S093";
    case 22: return "S094";
    default: return {};
    }
}

QImage Transitions::working(const QString& name) {
    // The picture drawn at 0,0 into an 800x600 bitmap of 32 bits (a smaller picture leaves black beside it).
    const QImage p = m_pictures.picture(name.toStdString());
    if (p.size() == QSize(kTransitionWidth, kTransitionHeight)) return p.convertToFormat(QImage::Format_RGB32);
    QImage out(kTransitionWidth, kTransitionHeight, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter(&out).drawImage(0, 0, p);
    return out;
}

void Transitions::SetTransition(int fromTag, int toTag, ui::ImageControl& image) {
    if (!m_state.TransitionsEnabled) return;
    const QString from = pictureOf(fromTag, m_state), to = pictureOf(toTag, m_state);
    if (from.isEmpty() || to.isEmpty()) return;
    const QImage a = working(from), b = working(to);
    const int effect = std::uniform_int_distribution<int>(0, kTransitionEffects - 1)(m_random);
    play(effect, a, b, image);
}

void Transitions::play(int effect, const QImage& pictureA, const QImage& pictureB, ui::ImageControl& image) {
    m_lastEffect = effect;
    // At a display scale above 1 the frames are drawn at device resolution from the pictures scaled once, so a
    // frame is shown without being scaled again.
    const qreal scale = image.devicePixelRatioF();
    auto atScale = [scale](const QImage& p) {
        if (scale == 1.0 || p.devicePixelRatio() == scale) return p;
        QImage d = p.scaled((QSizeF(p.size()) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
        d.setDevicePixelRatio(scale);
        return d;
    };
    const QImage a = atScale(pictureA), b = atScale(pictureB);
    // The frames are drawn over what the target shows (the screen's background); an empty target starts as A.
    const QImage& shown = image.picture();
    image.showOwn(shown.size() == pictureA.size() ? atScale(shown.convertToFormat(QImage::Format_RGB32)) : a);
    QImage& canvas = image.canvas();
    const auto frames = transitionFrames(effect);
    auto due = std::chrono::steady_clock::now();
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // Only what the frame drew is painted again: the falling bands and the opening edges change a strip a frame.
        image.repaint(logicalRegion(drawTransitionFrame(frames[k], a, b, canvas), scale));
        if (onFrame) onFrame(effect, static_cast<int>(k), canvas);
        if (m_interval.count() > 0) {
            // Held one refresh after the previous frame; a frame that took longer is not made up for later.
            due = std::max(due + m_interval, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(due);
        }
    }
}

}  // namespace app
