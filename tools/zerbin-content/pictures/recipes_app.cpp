// Pictures of the application shell: the main menu (panorama, mask, background, circle, section buttons,
// icons), the shared exit button and the intro background.

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <mutex>
#include <numbers>

#include "app/layout/demo_form_layout.h"
#include "app/layout/main_form_layout.h"
#include "pictures/captions.h"
#include "pictures/emblems.h"
#include "pictures/recipes.h"
#include "pictures/theme.h"

namespace zc::pictures {

namespace {

namespace L = layout::TMainForm;
constexpr double kPi = std::numbers::pi;

QColor alpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void beginPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// ---- S001: the panorama ---------------------------------------------------------------------------------
// A dusk skyline on a loop: every shape is drawn at x, x − width and x + width, so the strip's right end
// continues into its left end.

struct Skyline {
    QPainterPath far;      // hazy silhouettes on the horizon
    QPainterPath near;     // the dark buildings and palms in front
    QPainterPath windows;  // lit windows of the near buildings
    std::vector<QPointF> lights;
};

void addDome(QPainterPath& path, double x, double w, double base, double h) {
    const double body = h * 0.5;
    path.addRect(QRectF(x, base - body, w, body + 1));
    const double dw = w * 0.78, dx = x + (w - dw) / 2, top = base - h;
    QPainterPath dome;
    dome.moveTo(dx, base - body);
    dome.cubicTo(QPointF(dx - dw * 0.06, base - body - h * 0.32), QPointF(dx + dw * 0.3, top + h * 0.1), QPointF(dx + dw / 2, top));
    dome.cubicTo(QPointF(dx + dw * 0.7, top + h * 0.1), QPointF(dx + dw * 1.06, base - body - h * 0.32), QPointF(dx + dw, base - body));
    dome.closeSubpath();
    path.addPath(dome);
    path.addRect(QRectF(dx + dw / 2 - 1, top - h * 0.09, 2, h * 0.1));
    path.addEllipse(QPointF(dx + dw / 2, top - h * 0.1), 2.2, 2.2);
}

void addMinaret(QPainterPath& path, double x, double w, double base, double h) {
    path.addRect(QRectF(x, base - h * 0.82, w, h * 0.82 + 1));
    path.addRect(QRectF(x - w * 0.35, base - h * 0.7, w * 1.7, h * 0.035));
    path.addRect(QRectF(x + w * 0.12, base - h * 0.9, w * 0.76, h * 0.09));
    QPainterPath cone;
    cone.moveTo(x + w * 0.05, base - h * 0.9);
    cone.lineTo(x + w / 2, base - h);
    cone.lineTo(x + w * 0.95, base - h * 0.9);
    cone.closeSubpath();
    path.addPath(cone);
}

void addHouse(QPainterPath& path, double x, double w, double base, double h) {
    path.addRect(QRectF(x, base - h, w, h + 1));
    // A crenellated parapet.
    for (double cx = x + 2; cx + 4 < x + w; cx += 8) path.addRect(QRectF(cx, base - h - 4, 4, 4));
}

void addPalm(QPainterPath& path, double x, double base, double h, std::mt19937& rng) {
    const double lean = (double(rng() % 100) / 100 - 0.5) * h * 0.25;
    QPainterPath trunk;
    trunk.moveTo(x - 3, base);
    trunk.cubicTo(QPointF(x - 2, base - h * 0.5), QPointF(x + lean * 0.6 - 1.5, base - h * 0.8), QPointF(x + lean - 1.5, base - h));
    trunk.lineTo(x + lean + 1.5, base - h);
    trunk.cubicTo(QPointF(x + lean * 0.6 + 1.5, base - h * 0.8), QPointF(x + 2, base - h * 0.5), QPointF(x + 3, base));
    trunk.closeSubpath();
    path.addPath(trunk);
    const QPointF crown(x + lean, base - h);
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * (0.95 + i * 0.185) + (double(rng() % 20) - 10) / 100;
        const double len = h * (0.32 + double(rng() % 12) / 100);
        const QPointF tip(crown.x() + std::cos(a) * len, crown.y() + std::sin(a) * len * 0.55 + len * 0.35);
        const QPointF mid((crown.x() + tip.x()) / 2, std::min(crown.y(), tip.y()) - len * 0.18);
        QPainterPath frond;
        frond.moveTo(crown);
        frond.quadTo(mid + QPointF(0, -2.5), tip);
        frond.quadTo(mid + QPointF(0, 2.5), crown);
        path.addPath(frond);
    }
}

void addArchedWindow(QPainterPath& windows, double x, double y, double w, double h) {
    QPainterPath win;
    win.moveTo(x, y + h);
    win.lineTo(x, y + w * 0.5);
    win.quadTo(QPointF(x, y), QPointF(x + w / 2, y));
    win.quadTo(QPointF(x + w, y), QPointF(x + w, y + w * 0.5));
    win.lineTo(x + w, y + h);
    win.closeSubpath();
    windows.addPath(win);
}

// One shape of a layer, placed along the strip; `draw` adds it at x.
struct Piece {
    double width;
    std::function<void(double x)> draw;
};

// Lays pieces out from `margin` to width − margin: the gaps between them share out the room left, so no shape
// crosses the strip's join (a shape cut there would show as a seam however carefully it wraps).
void layOut(std::vector<Piece>& pieces, double width, double margin) {
    double used = 0;
    for (const Piece& piece : pieces) used += piece.width;
    while (!pieces.empty() && used > width - 2 * margin) {
        used -= pieces.back().width;
        pieces.pop_back();
    }
    const double gap = pieces.size() > 1 ? (width - 2 * margin - used) / double(pieces.size() - 1) : 0;
    double x = margin;
    for (const Piece& piece : pieces) {
        piece.draw(x);
        x += piece.width + gap;
    }
}

Skyline makeSkyline(int width) {
    Skyline s;
    std::mt19937 rng = seededRng("S001/skyline");
    auto uniform = [&](double a, double b) { return a + (b - a) * double(rng() % 10000) / 10000.0; };
    // Far layer: a hazy run of domes and towers on the horizon.
    std::vector<Piece> far;
    for (double total = 0; total < width * 1.05;) {
        const double w = uniform(30, 90);
        const int kind = int(rng() % 5);
        const double base = 338, tall = uniform(40, 120), tw = uniform(7, 10);
        if (kind == 0) far.push_back({w, [&s, w, tw, base, tall](double x) { addMinaret(s.far, x + w * 0.4, tw, base, tall); }});
        else if (kind <= 2) far.push_back({w, [&s, w, base, tall](double x) { addDome(s.far, x, w, base, tall * 0.7); }});
        else far.push_back({w, [&s, w, base, tall](double x) { addHouse(s.far, x, w, base, tall * 0.33); }});
        total += w;
    }
    layOut(far, width, 20);
    // Near layer: larger buildings with lit windows, and palms between them (never at an end: their fronds
    // reach out to the sides).
    std::vector<Piece> near;
    const double base = 401;
    for (double total = 0; total < width * 1.02;) {
        const int kind = near.empty() ? 0 : int(rng() % 7);
        if (kind <= 1) {
            const double w = uniform(90, 150), h = uniform(120, 170);
            std::vector<std::pair<double, bool>> lit;
            for (int i = 0, n = int(w / 26); i < n; ++i) lit.push_back({w * 0.12 + i * (w * 0.76 / std::max(1, n - 1)) - 4, rng() % 3 != 0});
            near.push_back({w, [&s, w, h, base, lit](double x) {
                addDome(s.near, x, w, base, h);
                for (const auto& [dx, on] : lit) {
                    if (!on) continue;
                    addArchedWindow(s.windows, x + dx, base - h * 0.38, 8, 14);
                    s.lights.push_back(QPointF(x + dx + 4, base - h * 0.38 + 8));
                }
            }});
            total += w + 12;
        } else if (kind == 2) {
            const double w = uniform(12, 16), h = uniform(190, 240);
            const bool lit = rng() % 2;
            near.push_back({w + 10, [&s, w, h, base, lit](double x) {
                addMinaret(s.near, x + 5, w, base, h);
                if (!lit) return;
                addArchedWindow(s.windows, x + 5 + w / 2 - 2.5, base - h * 0.6, 5, 9);
                s.lights.push_back(QPointF(x + 5 + w / 2, base - h * 0.6 + 5));
            }});
            total += w + 30;
        } else if (kind <= 4) {
            const double w = uniform(60, 130), h = uniform(60, 110);
            std::vector<QPointF> windows;
            for (double wx = 8; wx + 10 < w; wx += uniform(16, 26))
                if (rng() % 2) windows.push_back(QPointF(wx, uniform(12, h * 0.5)));
            near.push_back({w, [&s, w, h, base, windows](double x) {
                addHouse(s.near, x, w, base, h);
                for (const QPointF& q : windows) {
                    s.windows.addRect(QRectF(x + q.x(), base - h + q.y(), 6, 9));
                    s.lights.push_back(QPointF(x + q.x() + 3, base - h + q.y() + 4.5));
                }
            }});
            total += w + 6;
        } else if (kind == 5) {
            // An arcade: a long low block of arches, each lit from inside.
            const int bays = 3 + int(rng() % 4);
            const double bay = uniform(18, 24), h = uniform(56, 70), w = bays * bay;
            near.push_back({w, [&s, bays, bay, h, w, base](double x) {
                s.near.addRect(QRectF(x, base - h, w, h + 1));
                for (int i = 0; i < bays; ++i) {
                    addArchedWindow(s.windows, x + i * bay + 4, base - h * 0.72, bay - 8, h * 0.72);
                    s.lights.push_back(QPointF(x + i * bay + bay / 2, base - h * 0.4));
                }
            }});
            total += w + 10;
        } else {
            const int n = 1 + int(rng() % 3);
            std::vector<std::pair<double, double>> palms;  // offset, height
            double w = 0;
            for (int i = 0; i < n; ++i) {
                palms.push_back({w + 10, uniform(90, 150)});
                w += uniform(18, 34);
            }
            const std::uint32_t seed = rng();
            near.push_back({w + 20, [&s, palms, base, seed](double x) {
                std::mt19937 fronds(seed);
                for (const auto& [dx, h] : palms) addPalm(s.near, x + dx, base, h, fronds);
            }});
            total += w + 30;
        }
    }
    // A dome at each end: its outline stays inside the margin.
    if (!near.empty()) near.back() = near.front();
    layOut(near, width, 28);
    return s;
}

// Fills `path` three times, shifted by one strip width either way, so shapes across an end wrap around.
void fillWrapped(QPainter& p, const QPainterPath& path, const QBrush& brush, int width) {
    for (int shift : {-width, 0, width}) p.fillPath(path.translated(shift, 0), brush);
}

QImage drawPanorama(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    beginPainter(p);
    const int w = spec.width, h = spec.height;
    // The sky shades from teal at the top to gold at the horizon; it varies with height only, so it wraps.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(palette::nightBlue).lighter(110));
    sky.setColorAt(0.35, QColor(palette::deepTeal));
    sky.setColorAt(0.68, blend(QColor(palette::deepTeal), QColor(palette::gold), 0.55));
    sky.setColorAt(0.84, QColor(palette::lightGold));
    sky.setColorAt(1.0, QColor(palette::gold));
    p.fillRect(img.rect(), sky);

    std::mt19937 rng = seededRng("S001/sky");
    for (int i = 0; i < 420; ++i) {
        const double x = rng() % w, y = rng() % 150;
        const double a = 0.25 + double(rng() % 60) / 100 * (1 - y / 170);
        const double r = 0.6 + double(rng() % 10) / 12;
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(QColor(0xFFFFF4D8), a));
        for (int shift : {-w, 0, w}) p.drawEllipse(QPointF(x + shift, y), r, r);
    }
    // Thin bands of warm cloud low in the sky.
    for (int i = 0; i < 60; ++i) {
        const double x = rng() % w, y = 200 + rng() % 110, cw = 120 + rng() % 260, ch = 3 + rng() % 6;
        p.setBrush(alpha(QColor(0xFFF6D58E), 0.10 + double(rng() % 10) / 100));
        for (int shift : {-w, 0, w}) p.drawEllipse(QRectF(x + shift, y, cw, ch));
    }

    const Skyline s = makeSkyline(w);
    fillWrapped(p, s.far, blend(QColor(palette::deepTeal), QColor(palette::gold), 0.28).darker(135), w);
    // A soft mist between the two layers gives depth.
    QLinearGradient mist(0, 300, 0, 360);
    mist.setColorAt(0, alpha(QColor(palette::lightGold), 0.0));
    mist.setColorAt(1, alpha(QColor(palette::lightGold), 0.28));
    p.fillRect(QRectF(0, 300, w, 60), mist);
    QLinearGradient nearBrush(0, 160, 0, h);
    nearBrush.setColorAt(0, QColor(palette::nightBlue).lighter(105));
    nearBrush.setColorAt(1, QColor(palette::nightBlue).darker(160));
    fillWrapped(p, s.near, nearBrush, w);
    // Windows: warm light, each with a faint halo.
    for (const QPointF& c : s.lights) {
        QRadialGradient halo(c, 16);
        halo.setColorAt(0, alpha(QColor(0xFFFFD98A), 0.35));
        halo.setColorAt(1, alpha(QColor(0xFFFFD98A), 0.0));
        for (int shift : {-w, 0, w}) p.fillRect(QRectF(c.x() - 16 + shift, c.y() - 16, 32, 32), halo);
    }
    fillWrapped(p, s.windows, QColor(0xFFFFD27A), w);
    return img;
}

// ---- S100: the panorama's mask ----------------------------------------------------------------------------
// White = panorama, black = the background shows. The band fades at its left and right ends and along its top
// and bottom edge, and opens (softly) around the circle, the section buttons and the icons, whose resting looks
// the background draws.

double roundedRectDistance(QPointF q, const QRectF& r, double radius) {
    const double dx = std::max(std::abs(q.x() - r.center().x()) - (r.width() / 2 - radius), 0.0);
    const double dy = std::max(std::abs(q.y() - r.center().y()) - (r.height() / 2 - radius), 0.0);
    return std::hypot(dx, dy) - radius;  // < 0 inside
}

// The portal in the middle of the band (screen coordinates), shared by the mask and the background: it holds
// the icons, the circle and the section buttons. Their pictures are opaque squares, so the panorama must be
// wholly transparent over each of them, corners included.
const QRectF kPortal{284, 122, 232, 380};
constexpr double kPortalRadius = 36;

QImage drawMask(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    const double feather = 16;
    auto ramp = [](double t) { return smoothStep(t); };
    for (int y = 0; y < spec.height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < spec.width; ++x) {
            // The mask is drawn at the layer's size, so screen = mask + the layer's origin.
            const QPointF q(x + 0.5 + L::DIBImage1.x(), y + 0.5 + L::DIBImage1.y());
            double a = ramp(x / 110.0) * ramp((spec.width - x) / 110.0) * ramp(y / 26.0) * ramp((spec.height - y) / 26.0);
            a *= ramp(roundedRectDistance(q, kPortal, kPortalRadius) / feather);
            const int v = int(std::lround(a * 255));
            line[x] = qRgb(v, v, v);
        }
    }
    return img;
}

// ---- S098: the main menu background -----------------------------------------------------------------------

// A round section button: plate, emblem, and in hover frames a ring of eight sparks turned by `phase`.
void paintSectionButton(QPainter& p, const QRectF& r, PlateState state, Emblem emblem, Section section, double phase) {
    p.save();
    beginPainter(p);
    const Accent acc = accent(section);
    QRectF disc = r.adjusted(2.5, 2.5, -2.5, -2.5);
    if (state == PlateState::Pressed) disc.translate(1, 1);
    const QPointF c = disc.center();
    const double radius = std::min(disc.width(), disc.height()) / 2;
    if (state == PlateState::Hover) {
        const double pulse = 0.5 + 0.5 * std::cos(2 * kPi * phase);
        QRadialGradient glow(c, radius + 2.5);
        glow.setColorAt(0.55, alpha(acc.secondary, 0.55 + 0.3 * pulse));
        glow.setColorAt(1.0, alpha(acc.secondary, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, radius + 2.5, radius + 2.5);
    }
    QRadialGradient fill(c - QPointF(0, radius * 0.4), radius * 1.4);
    // The book is gold on night blue; teal under gold would turn olive.
    const QColor base = section == Section::Book ? QColor(palette::nightBlue).lighter(120)
                                                 : blend(QColor(palette::nightBlue), QColor(palette::deepTeal), 0.5);
    if (state == PlateState::Rest) {
        fill.setColorAt(0, blend(base, acc.primary, 0.25).lighter(120));
        fill.setColorAt(1, base.darker(130));
    } else if (state == PlateState::Hover) {
        // Brighter, but still a dark plate: the section's colour lights its rim and emblem.
        fill.setColorAt(0, blend(base, acc.primary, 0.3).lighter(175));
        fill.setColorAt(1, blend(base, acc.primary, 0.15).lighter(120));
    } else {
        fill.setColorAt(0, base.darker(160));
        fill.setColorAt(1, blend(base, acc.primary, 0.2).darker(120));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(state == PlateState::Hover ? QColor(palette::lightGold) : QColor(palette::gold).darker(state == PlateState::Pressed ? 130 : 100),
                  state == PlateState::Hover ? 1.6 : 1.2));
    p.drawEllipse(c, radius, radius);
    if (state == PlateState::Hover) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFFFFF1C8));
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * kPi * (i / 8.0 + phase / 8.0);
            p.drawEllipse(QPointF(c.x() + std::cos(a) * (radius - 2.6), c.y() + std::sin(a) * (radius - 2.6)), 1.1, 1.1);
        }
    }
    const QColor ink = state == PlateState::Hover ? QColor(0xFFFFF6DC) : (state == PlateState::Pressed ? QColor(palette::gold).darker(120) : QColor(palette::lightGold));
    paintEmblem(p, QRectF(c.x() - radius * 0.62, c.y() - radius * 0.62, radius * 1.24, radius * 1.24), emblem, ink);
    p.restore();
}

// A lantern icon hanging on its cord from the top of `r`.
void paintLantern(QPainter& p, const QRectF& r, PlateState state, Emblem emblem) {
    p.save();
    beginPainter(p);
    const QColor gold(palette::gold), light(palette::lightGold);
    QRectF body(r.left() + 3.5, r.top() + 11, r.width() - 7, r.height() - 17);
    const double shift = state == PlateState::Pressed ? 1 : 0;
    body.translate(shift, shift);
    const double cx = body.center().x();
    p.setPen(QPen(alpha(gold, 0.8), 1.0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(cx, body.top() - 4));
    QPainterPath cap;
    cap.moveTo(cx - 6, body.top());
    cap.lineTo(cx - 3, body.top() - 4.5);
    cap.lineTo(cx + 3, body.top() - 4.5);
    cap.lineTo(cx + 6, body.top());
    cap.closeSubpath();
    QPainterPath lantern;
    lantern.moveTo(cx - body.width() * 0.32, body.top());
    lantern.lineTo(cx + body.width() * 0.32, body.top());
    lantern.lineTo(body.right(), body.top() + body.height() * 0.3);
    lantern.lineTo(body.right(), body.top() + body.height() * 0.72);
    lantern.lineTo(cx + body.width() * 0.25, body.bottom());
    lantern.lineTo(cx - body.width() * 0.25, body.bottom());
    lantern.lineTo(body.left(), body.top() + body.height() * 0.72);
    lantern.lineTo(body.left(), body.top() + body.height() * 0.3);
    lantern.closeSubpath();
    if (state == PlateState::Hover) {
        QRadialGradient glow(body.center(), body.height() * 0.8);
        glow.setColorAt(0, alpha(light, 0.55));
        glow.setColorAt(1, alpha(light, 0.0));
        p.fillRect(r, glow);
    }
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (state == PlateState::Rest) {
        fill.setColorAt(0, QColor(palette::deepTeal).lighter(115));
        fill.setColorAt(1, QColor(palette::nightBlue));
    } else if (state == PlateState::Hover) {
        fill.setColorAt(0, QColor(0xFFFFF0C0));
        fill.setColorAt(1, light);
    } else {
        fill.setColorAt(0, gold);
        fill.setColorAt(1, gold.darker(150));
    }
    p.fillPath(lantern, fill);
    p.fillPath(cap, state == PlateState::Rest ? gold.darker(115) : light);
    p.strokePath(lantern, QPen(state == PlateState::Hover ? QColor(0xFFFFF6DC) : gold, 1.0));
    p.setPen(QPen(state == PlateState::Rest ? gold : gold.darker(130), 1.2));
    p.drawLine(QPointF(cx, body.bottom()), QPointF(cx, body.bottom() + 3.5));
    const QColor ink = state == PlateState::Rest ? light : QColor(palette::nightBlue);
    const double side = body.width() * 0.78;
    paintEmblem(p, QRectF(cx - side / 2, body.center().y() - side / 2, side, side), emblem, ink, 1.1);
    p.restore();
}

struct Icon {
    QRect rect;
    Emblem emblem;
};
// In the order of the icon strip S140: options, about-the-maker, map, about-program.
const Icon kIcons[4] = {{L::OptionsImg, Emblem::Options},
                        {L::AboutTolvaneImg, Emblem::Maker},
                        {L::TreeViewImg, Emblem::Map},
                        {L::AboutProgramImg, Emblem::Program}};

struct SectionButton {
    QRect rect;
    Emblem emblem;
    Section section;
    Caption caption;
    const char* shortName;  // under the button
};
const SectionButton kBiographyButton{L::EmamKavrelImg, Emblem::Biography, Section::Sayings, kBiographySection, "السيرة"};
const SectionButton kBookButton{L::ZerbinImg, Emblem::Book, Section::Book, kBookSection, "الكتاب"};
const SectionButton kOasisButton{L::VahaImg, Emblem::Oasis, Section::Oasis, kOasisSection, "الواحة"};

// The circle at rest: a ring, a dark disc with a quiet star and the title's name.
void paintRestingCircle(QPainter& p) {
    const QPointF c = QRectF(L::CircleImg).center();
    p.save();
    beginPainter(p);
    QRadialGradient disc(c, 96);
    disc.setColorAt(0, QColor(palette::deepTeal).lighter(115));
    disc.setColorAt(1, QColor(palette::nightBlue).darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, 94, 94);
    QPainterPath clip;
    clip.addEllipse(c, 90, 90);
    p.setClipPath(clip);
    paintStarLattice(p, QRectF(c.x() - 96, c.y() - 96, 192, 192), 48, 0.12);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(palette::gold), 2.0));
    p.drawEllipse(c, 94, 94);
    p.setPen(QPen(alpha(QColor(palette::gold), 0.6), 1.0));
    p.drawEllipse(c, 89, 89);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        paintStar(p, QPointF(c.x() + std::cos(a) * 91.5, c.y() + std::sin(a) * 91.5), 2.6, QColor(palette::gold), QColor());
    }
    paintStar(p, c, 58, QColor(), alpha(QColor(palette::gold), 0.85), 1.4);
    paintStar(p, c, 50, QColor(), alpha(QColor(palette::gold), 0.45), 1.0);
    drawArabic(p, QRectF(c.x() - 48, c.y() - 19, 96, 34), kTitleName.arabic, 32, QColor(palette::lightGold), Qt::AlignCenter,
               GlyphFace::Othmani);
    p.restore();
}

// Everything of the main menu's background except the resting looks of its buttons: the ground that their
// hover and pressed frames are drawn on, so no resting shape shows around a lit one.
QImage drawMainMenuGround() {
    QImage img(800, 600, QImage::Format_RGB32);
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Shell, "S098");
    const QColor gold(palette::gold);

    // The title above the panorama.
    drawArabic(p, QRectF(250, 14, 300, 60), kTitleName.arabic, 54, QColor(palette::lightGold), Qt::AlignCenter, GlyphFace::Othmani);
    drawEnglish(p, QRectF(250, 76, 300, 20), QStringLiteral("Z E R B I N"), 13, alpha(QColor(palette::parchment), 0.8));
    for (int side : {-1, 1}) {
        const double x0 = 400 + side * 150, x1 = 400 + side * 330;
        p.setPen(QPen(alpha(gold, 0.7), 1.0));
        p.drawLine(QPointF(x0, 52), QPointF(x1, 52));
        p.drawLine(QPointF(x0, 57), QPointF(x1 - side * 30, 57));
        paintStar(p, QPointF(x0 - side * 10, 54.5), 6, QColor(), gold, 1.0);
        paintStar(p, QPointF(x1 + side * 8, 52), 4, gold, QColor());
    }

    // The portal: a dark niche under a pointed crown, framed in gold.
    QLinearGradient niche(kPortal.topLeft(), kPortal.bottomLeft());
    niche.setColorAt(0, QColor(palette::nightBlue).darker(135));
    niche.setColorAt(0.5, blend(QColor(palette::nightBlue), QColor(palette::deepTeal), 0.45).darker(120));
    niche.setColorAt(1, QColor(palette::nightBlue).darker(135));
    p.setPen(Qt::NoPen);
    p.setBrush(niche);
    p.drawRoundedRect(kPortal, kPortalRadius, kPortalRadius);
    p.save();
    QPainterPath inside;
    inside.addRoundedRect(kPortal, kPortalRadius, kPortalRadius);
    p.setClipPath(inside);
    paintStarLattice(p, kPortal, 38, 0.07);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.6));
    p.drawRoundedRect(kPortal.adjusted(4, 4, -4, -4), kPortalRadius - 4, kPortalRadius - 4);
    p.setPen(QPen(alpha(gold, 0.45), 1.0));
    p.drawRoundedRect(kPortal.adjusted(8, 8, -8, -8), kPortalRadius - 8, kPortalRadius - 8);
    // An ogee crown over the portal with a star at its tip.
    QPainterPath crown;
    const double cx = kPortal.center().x(), base = kPortal.top() + 4;
    crown.moveTo(cx - 64, base);
    crown.cubicTo(QPointF(cx - 30, base), QPointF(cx - 14, base - 6), QPointF(cx - 8, base - 16));
    crown.quadTo(QPointF(cx - 3, base - 24), QPointF(cx, base - 26));
    crown.quadTo(QPointF(cx + 3, base - 24), QPointF(cx + 8, base - 16));
    crown.cubicTo(QPointF(cx + 14, base - 6), QPointF(cx + 30, base), QPointF(cx + 64, base));
    p.fillPath(crown, niche);
    p.strokePath(crown, QPen(gold, 1.6));
    paintStar(p, QPointF(cx, base - 31), 5, gold, QColor());

    // The gold rod from which the four lanterns hang on their cords.
    p.setPen(QPen(gold, 1.6));
    p.drawLine(QPointF(330, 134), QPointF(470, 134));
    paintStar(p, QPointF(330, 134), 3.5, gold, QColor());
    paintStar(p, QPointF(470, 134), 3.5, gold, QColor());
    for (const Icon& icon : kIcons) {
        p.setPen(QPen(alpha(gold, 0.8), 1.0));
        p.drawLine(QPointF(icon.rect.center().x() + 0.5, 134), QPointF(icon.rect.center().x() + 0.5, icon.rect.top()));
    }

    // Each section button is named under it.
    for (const SectionButton* b : {&kBiographyButton, &kBookButton, &kOasisButton}) {
        const QRectF under(b->rect.center().x() - 36, b->rect.bottom() + 2, 72, 14);
        drawArabic(p, under, b->shortName, 14, QColor(palette::parchment));
    }

    // The foot of the screen around the exit.
    p.setPen(QPen(alpha(gold, 0.6), 1.0));
    p.drawLine(QPointF(120, 548), QPointF(360, 548));
    p.drawLine(QPointF(440, 548), QPointF(680, 548));
    drawEnglish(p, QRectF(560, 572, 220, 14), QString::fromUtf8(kMakerName.english), 10, alpha(QColor(palette::silverBlue), 0.8),
                Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

const QImage& mainMenuGround() {
    static std::once_flag once;
    static QImage ground;
    std::call_once(once, [] { ground = drawMainMenuGround(); });
    return ground;
}

QImage drawMainMenuBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = mainMenuGround().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    for (const Icon& icon : kIcons) paintLantern(p, icon.rect, PlateState::Rest, icon.emblem);
    paintRestingCircle(p);
    for (const SectionButton* b : {&kBiographyButton, &kBookButton, &kOasisButton})
        paintSectionButton(p, b->rect, PlateState::Rest, b->emblem, b->section, 0);
    paintExitButton(p, L::ExitImg, PlateState::Rest);
    return img;
}

// ---- S141: the circle animation -----------------------------------------------------------------------------
// Three sequences of 27 frames (biography, book, oasis). Each grows from the resting circle into the section's
// medallion and settles: frames 24..26 are all but still, and 26 is the frame that stays.

QImage drawCircleAnimation(const PictureSpec& spec, PictureSet& set) {
    const QImage rest = set.region(QStringLiteral("S098"), L::CircleImg);
    const SectionButton* order[3] = {&kBiographyButton, &kBookButton, &kOasisButton};
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        const SectionButton& b = *order[k / 27];
        const int j = k % 27;
        // The motion ends at frame 22; the last frames hold still.
        const double t = smoothStep(j / 22.0);
        const Accent acc = accent(b.section);
        p.drawImage(QPointF(0, 0), rest);
        const QPointF c = r.center() + QPointF(-0.5, 0);
        QPainterPath disc;
        disc.addEllipse(c, 88.5, 88.5);
        p.save();
        p.setClipPath(disc, Qt::IntersectClip);
        // The book keeps gold on night blue; the other sections tint the disc with their colour.
        const bool book = b.section == Section::Book;
        const QColor discBase = book ? QColor(palette::nightBlue).lighter(135) : QColor(palette::deepTeal);
        QRadialGradient fill(c, 90);
        fill.setColorAt(0, alpha(blend(discBase, acc.primary, book ? 0.16 : 0.55).lighter(115), 0.97 * t));
        fill.setColorAt(1, alpha(blend(QColor(palette::nightBlue), acc.primary, book ? 0.08 : 0.25), 0.97 * t));
        p.fillRect(r, fill);
        paintStarLattice(p, r, 44, 0.14 * t, acc.secondary);
        p.restore();
        // The star turns into place and grows; the emblem and the name fade in after it.
        p.save();
        p.translate(c + QPointF(0, -12 * t));
        p.rotate((1 - t) * 135);
        const double s = 0.85 - 0.08 * t;
        paintStar(p, QPointF(0, 0), 66 * s, QColor(), alpha(QColor(palette::lightGold), 0.35 + 0.65 * t), 1.6);
        paintStar(p, QPointF(0, 0), 58 * s, QColor(), alpha(acc.secondary, 0.5 * t), 1.0);
        p.restore();
        const double e = smoothStep((j - 4) / 14.0);
        p.save();
        p.setOpacity(e);
        const double side = 54 * (0.7 + 0.3 * e);
        paintEmblem(p, QRectF(c.x() - side / 2, c.y() - side / 2 - 14, side, side), b.emblem, QColor(0xFFFFF3D0), 2.0);
        p.restore();
        const double n = smoothStep((j - 10) / 12.0);
        p.save();
        p.setOpacity(n);
        drawArabic(p, QRectF(c.x() - 66, c.y() + 42, 132, 24), b.caption.arabic, 19, QColor(0xFFFFF6DC));
        drawEnglish(p, QRectF(c.x() - 66, c.y() + 65, 132, 13), QString::fromUtf8(b.caption.english), 10,
                    alpha(QColor(palette::parchment), 0.9));
        p.restore();
        // The ring lights up with the section's colour.
        p.setPen(QPen(alpha(acc.secondary, 0.8 * t), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 92, 92);
    });
}

// ---- S137, S138, S139: the section buttons; S140: the icons; S009: the exit --------------------------------
// 0..20 loop (the sparks turn an eighth of a turn, so frame 21 would equal frame 0), 21 pressed.

QImage drawSectionStrip(const PictureSpec& spec, PictureSet& set, const SectionButton& b) {
    (void)set;
    const QImage ground = mainMenuGround().copy(b.rect);
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        p.drawImage(QPointF(0, 0), ground);
        const bool pressed = k == 21;
        paintSectionButton(p, r, pressed ? PlateState::Pressed : PlateState::Hover, b.emblem, b.section, loopPhase(k, 21));
    });
}

QImage drawBookButton(const PictureSpec& spec, PictureSet& set) { return drawSectionStrip(spec, set, kBookButton); }
QImage drawBiographyButton(const PictureSpec& spec, PictureSet& set) { return drawSectionStrip(spec, set, kBiographyButton); }
QImage drawOasisButton(const PictureSpec& spec, PictureSet& set) { return drawSectionStrip(spec, set, kOasisButton); }

QImage drawIcons(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        const Icon& icon = kIcons[k / 2];
        p.drawImage(QPointF(0, 0), mainMenuGround().copy(icon.rect));
        paintLantern(p, r, k % 2 == 0 ? PlateState::Pressed : PlateState::Hover, icon.emblem);
    });
}

QImage drawExitButton(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        p.fillRect(r, QColor(palette::nightBlue));
        paintExitButton(p, r, PlateState::Hover, loopPhase(k, spec.frames));
    });
}

// ---- S097: the intro -----------------------------------------------------------------------------------------

QImage drawIntroBackground(const PictureSpec& spec, PictureSet&) {
    namespace D = layout::TDemoForm;
    QImage img = newPicture(spec);
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Shell, "S097");
    const QRectF video(D::DemoPnl);
    const QRectF arch = video.adjusted(-34, -120, 34, 26);
    p.save();
    p.setClipPath(archPath(arch));
    QLinearGradient niche(arch.topLeft(), arch.bottomLeft());
    niche.setColorAt(0, alpha(QColor(palette::nightBlue).darker(140), 0.9));
    niche.setColorAt(1, alpha(QColor(palette::deepTeal).darker(150), 0.9));
    p.fillRect(arch, niche);
    p.restore();
    paintArch(p, arch, QColor(palette::gold), 2.2);
    paintArch(p, arch.adjusted(-12, -12, 12, 0), alpha(QColor(palette::gold), 0.5), 1.0);
    drawArabic(p, QRectF(arch.left(), arch.top() + 40, arch.width(), 56), kTitleName.arabic, 50, QColor(palette::lightGold),
               Qt::AlignCenter, GlyphFace::Othmani);
    drawEnglish(p, QRectF(arch.left(), arch.top() + 98, arch.width(), 16), QStringLiteral("Z E R B I N"), 12,
                alpha(QColor(palette::parchment), 0.8));
    p.fillRect(video, Qt::black);
    p.setPen(QPen(QColor(palette::gold), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(video.adjusted(-3.5, -3.5, 3.5, 3.5));
    drawArabic(p, QRectF(200, 556, 400, 20), "انقر أو اضغط مفتاح الإدخال للمتابعة", 14, alpha(QColor(palette::parchment), 0.85));
    drawEnglish(p, QRectF(200, 576, 400, 14), QStringLiteral("Click, or press Enter, to go on"), 10,
                alpha(QColor(palette::parchment), 0.7));
    drawArabic(p, QRectF(100, 40, 600, 30), kMakerName.arabic, 20, alpha(QColor(palette::silverBlue), 0.9));
    return img;
}

}  // namespace

ZC_PICTURE_RECIPE("S001", drawPanorama);
ZC_PICTURE_RECIPE("S100", drawMask);
ZC_PICTURE_RECIPE("S098", drawMainMenuBackground);
ZC_PICTURE_RECIPE("S141", drawCircleAnimation);
ZC_PICTURE_RECIPE("S137", drawBookButton);
ZC_PICTURE_RECIPE("S138", drawBiographyButton);
ZC_PICTURE_RECIPE("S139", drawOasisButton);
ZC_PICTURE_RECIPE("S140", drawIcons);
ZC_PICTURE_RECIPE("S009", drawExitButton);
ZC_PICTURE_RECIPE("S097", drawIntroBackground);

}  // namespace zc::pictures
