// Gradient fills painted straight into the pixels against QPainter's own gradients of the same outline.

#include "media/swf/gradient_fill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using swf::FillStyle;
using swf::Gradient;
using swf::Rgba;

// The outline in twips: an ellipse and a five-pointed star.
QPainterPath outline() {
    // The ellipse spans x 100 to 1100 and y 350 to 1050. The star alternates radius 650 for even k
    // and 250 for odd k, 36 degrees apart, starting at (2150, 900). Its point for k = 6, about
    // (974, 518), lies inside the ellipse, so with QPainterPath's default odd-even rule the
    // overlap stays unfilled and both drawings have to agree on that hole.
    QPainterPath p;
    p.addEllipse(QPointF(600, 700), 500, 350);
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 250 : 650, a = k * 3.14159265 / 5;
        const QPointF at(1500 + r * std::cos(a), 900 + r * std::sin(a));
        k ? p.lineTo(at) : p.moveTo(at);
    }
    p.closeSubpath();
    return p;
}

// Draws the reference picture. The colour transform is applied to the stops before QPainter
// interpolates between them, and the background is copied, so the caller can give the same one to
// the other drawing.
QImage viaQPainter(const QImage& background, const QPainterPath& path, const QTransform& m, const FillStyle& f,
                   const swf::ColorTransform& cx) {
    QGradientStops stops;
    for (const auto& [at, c] : f.gradient.stops) {
        const Rgba t = cx.apply(c);
        stops.append({at, QColor(t.r, t.g, t.b, t.a)});
    }
    const auto spread = f.gradient.spread == Gradient::Spread::Reflect  ? QGradient::ReflectSpread
                        : f.gradient.spread == Gradient::Spread::Repeat ? QGradient::RepeatSpread
                                                                        : QGradient::PadSpread;
    // Both gradients are laid out in the gradient square, from -16384 to 16384 on each axis: the
    // linear one runs from the left edge to the right, the radial one from the centre to a circle
    // touching the edges. The brush takes f.matrix from there to twips, and the painter's
    // transform m takes path and brush on to pixels.
    QLinearGradient linear(-16384, 0, 16384, 0);
    QRadialGradient radial(QPointF(0, 0), 16384);
    // The cast on the first branch is needed because the two gradient classes are siblings; the
    // conditional operator finds no common type for them unless one side is already a QGradient&.
    QGradient& g = f.kind == FillStyle::Kind::Linear ? static_cast<QGradient&>(linear) : radial;
    g.setStops(stops);
    g.setSpread(spread);
    QBrush brush(g);
    brush.setTransform(f.matrix);
    QImage out = background.copy();
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(m);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
    return out;
}

struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The shifts pick blue, green, red and alpha. On RGB32 pictures alpha reads as 255 on
            // both sides and adds nothing, yet it counts in the divisor, so a mean of 0.3 here is
            // 0.4 per colour channel.
            for (int shift : {0, 8, 16, 24}) {
                const int e = std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
                d.largest = std::max(d.largest, e);
                sum += e;
            }
        }
    d.mean = static_cast<double>(sum) / (a.width() * a.height() * 4.0);
    return d;
}

FillStyle gradient(FillStyle::Kind kind, Gradient::Spread spread, const QTransform& square,
                   std::vector<std::pair<double, Rgba>> stops) {
    FillStyle f;
    f.kind = kind;
    f.matrix = square;
    f.gradient.spread = spread;
    f.gradient.stops = std::move(stops);
    return f;
}

TEST(SwfGradientFill, MatchesQPainterGradients) {
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 240, 120, 255}, clear{0, 160, 60, 90};
    // The gradient square (32768 twips wide) shrunk to the shape's size, turned.
    const QTransform square = QTransform::fromScale(0.07, 0.05) * QTransform().rotate(30) * QTransform::fromTranslate(1100, 800);
    // 32768 twips times 0.012 is about 393, so this square fits more than five times across the
    // outline's 2050 twips, and the repeat and reflect cases show several periods.
    const QTransform small = QTransform::fromScale(0.012, 0.012) * QTransform::fromTranslate(900, 700);
    swf::ColorTransform tinted;
    tinted.mult[1] = 0.5;
    tinted.add[2] = 40;
    const struct {
        const char* name;
        FillStyle fill;
        swf::ColorTransform cx;
    } cases[] = {
        {"linear pad", gradient(FillStyle::Kind::Linear, Gradient::Spread::Pad, square, {{0, red}, {1, blue}}), {}},
        {"linear, top to bottom", gradient(FillStyle::Kind::Linear, Gradient::Spread::Pad, QTransform::fromScale(0.03, 0.03) * QTransform().rotate(90) * QTransform::fromTranslate(1000, 700), {{0, red}, {0.4, clear}, {1, blue}}), {}},
        {"linear repeat", gradient(FillStyle::Kind::Linear, Gradient::Spread::Repeat, small, {{0, red}, {0.5, yellow}, {1, blue}}), {}},
        {"linear reflect", gradient(FillStyle::Kind::Linear, Gradient::Spread::Reflect, small, {{0.2, red}, {0.8, blue}}), {}},
        {"radial pad", gradient(FillStyle::Kind::Radial, Gradient::Spread::Pad, square, {{0, yellow}, {0.6, red}, {1, blue}}), {}},
        {"radial reflect, see-through", gradient(FillStyle::Kind::Radial, Gradient::Spread::Reflect, small, {{0, clear}, {1, yellow}}), {}},
        {"radial, colour transform", gradient(FillStyle::Kind::Radial, Gradient::Spread::Pad, square, {{0, yellow}, {1, blue}}), tinted},
    };
    const QPainterPath path = outline();
    // One scratch picture serves each case at both sizes, so what a 180 × 120 drawing leaves in it
    // must not show in the 120 × 80 one that follows.
    QImage scratch;
    for (const auto& c : cases)
        for (double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
            const QTransform m = QTransform::fromScale(scale / 20, scale / 20);
            QImage background(static_cast<int>(120 * scale), static_cast<int>(80 * scale), QImage::Format_RGB32);
            background.fill(QColor(30, 90, 200));
            const QImage theirs = viaQPainter(background, path, m, c.fill, c.cx);
            QImage ours = background.copy();
            ASSERT_TRUE(swf::fillGradient(ours, QRegion(ours.rect()), path, m, c.fill, c.cx, scratch));
            const Difference d = compare(ours, theirs);
            // Rounding may differ from QPainter's by up to 3 levels in a channel; the limit on the
            // mean keeps such differences from being spread over the whole picture.
            EXPECT_LE(d.largest, 3);
            EXPECT_LT(d.mean, 0.3);
        }
}

TEST(SwfGradientFill, DrawsOnlyInsideTheClip) {
    const FillStyle f = gradient(FillStyle::Kind::Linear, Gradient::Spread::Pad, QTransform::fromScale(0.1, 0.1),
                                 {{0, Rgba{255, 0, 0, 255}}, {1, Rgba{0, 0, 255, 255}}});
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage scratch;
    ASSERT_TRUE(swf::fillGradient(image, QRegion(0, 0, 60, 80), outline(), QTransform::fromScale(0.05, 0.05), f, {}, scratch));
    // At 20 twips a pixel, (30, 35) is the ellipse's centre (600, 700) and (75, 45) the star's
    // centre (1500, 900), each far from an antialiased edge. The clip takes pixel columns 0 to 59.
    EXPECT_NE(image.pixel(30, 35), qRgb(255, 255, 255)); // inside the ellipse, inside the clip
    EXPECT_EQ(image.pixel(75, 45), qRgb(255, 255, 255)); // inside the star, outside the clip
}

TEST(SwfGradientFill, LeavesToQPainterWhatItDoesNotDraw) {
    FillStyle focal = gradient(FillStyle::Kind::Focal, Gradient::Spread::Pad, {}, {{0, Rgba{}}});
    FillStyle linearRgb = gradient(FillStyle::Kind::Linear, Gradient::Spread::Pad, {}, {{0, Rgba{}}});
    linearRgb.gradient.linearRgb = true;
    QImage image(10, 10, QImage::Format_RGB32), scratch;
    image.fill(Qt::white);
    for (const FillStyle& f : {focal, linearRgb})
        EXPECT_FALSE(swf::fillGradient(image, QRegion(image.rect()), outline(), QTransform::fromScale(0.05, 0.05), f, {}, scratch));
    const FillStyle plain = gradient(FillStyle::Kind::Linear, Gradient::Spread::Pad, {}, {{0, Rgba{}}});
    QImage rgb888(10, 10, QImage::Format_RGB888);
    EXPECT_FALSE(swf::fillGradient(rgb888, QRegion(rgb888.rect()), outline(), QTransform::fromScale(0.05, 0.05), plain, {}, scratch));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
}

// A rectangle from its corners in twips, in the given order; `extra` adds a point halfway along its first
// edge, which changes nothing drawn but makes it a path of another shape.
QPainterPath quad(std::initializer_list<QPointF> corners, bool extra = false) {
    QPainterPath p;
    const std::vector<QPointF> c(corners);
    p.moveTo(c[0]);
    if (extra)
        p.lineTo((c[0] + c[1]) / 2);
    for (std::size_t i = 1; i < c.size(); ++i)
        p.lineTo(c[i]);
    p.closeSubpath();
    return p;
}

TEST(SwfGradientFill, TellsTheRectanglesThatCoverWholePixels) {
    // 2400 × 1600 twips make 120 × 80 pixels at 0.05 and 180 × 120 at 0.075, both whole. At 0.0333
    // the width comes to 79.92 pixels, and that case has to be turned down.
    const QPainterPath sky = quad({{0, 0}, {2400, 0}, {2400, 1600}, {0, 1600}});
    const QPainterPath backwards = quad({{200, 200}, {200, 1400}, {2000, 1400}, {2000, 200}});
    QPainterPath star = outline();
    const struct {
        const char* name;
        QPainterPath path;
        QTransform m;
        bool whole;
    } cases[] = {
        {"stage at scale 1", sky, QTransform::fromScale(0.05, 0.05), true},
        {"stage at scale 1.5", sky, QTransform::fromScale(0.075, 0.075), true},
        {"drawn the other way, moved a pixel", backwards, QTransform::fromScale(0.05, 0.05) * QTransform::fromTranslate(1, 2), true},
        {"half a pixel off", sky, QTransform::fromScale(0.05, 0.05) * QTransform::fromTranslate(0.5, 0), false},
        {"at a scale between pixels", sky, QTransform::fromScale(0.0333, 0.0333), false},
        {"turned", sky, QTransform().rotate(20) * QTransform::fromScale(0.05, 0.05), false},
        {"an ellipse and a star", star, QTransform::fromScale(0.05, 0.05), false},
        {"an L", quad({{0, 0}, {2000, 0}, {2000, 400}, {400, 400}, {400, 1200}, {0, 1200}}), QTransform::fromScale(0.05, 0.05), false},
        {"a triangle", quad({{0, 0}, {2000, 0}, {0, 1200}}), QTransform::fromScale(0.05, 0.05), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = swf::wholePixelRect(c.path, c.m);
        EXPECT_EQ(!r.isNull(), c.whole);
        if (r.isNull())
            continue;
        // QPainter's own antialiased fill: full inside, nothing outside.
        QImage image(200, 130, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(c.m);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawPath(c.path);
        p.end();
        // Counts pixels that are not exactly red inside r or white outside it. The 200 × 130
        // picture is larger than the largest rectangle, 180 × 120, so paint past the right or
        // bottom edge is caught too.
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                wrong += image.pixel(x, y) != (r.contains(x, y) ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
        EXPECT_EQ(wrong, 0);
    }
    // Filled without a coverage picture, it gives the pixels of the same rectangle filled by its coverage.
    const FillStyle f = gradient(FillStyle::Kind::Linear, Gradient::Spread::Pad,
                                 QTransform::fromScale(0.05, 0.05) * QTransform().rotate(90) * QTransform::fromTranslate(1200, 800),
                                 {{0, Rgba{20, 40, 90, 255}}, {1, Rgba{240, 180, 120, 255}}});
    // The gradient square is 1638.4 twips long at 0.05, turned to run downwards and centred on y
    // 800, so its colours span the sky's 1600 twips almost from end to end.
    for (double scale : {1.0, 1.5}) {
        const QTransform m = QTransform::fromScale(scale / 20, scale / 20);
        // Two separate rectangles, so the fill has to handle a clip that is more than one box; the
        // second moves with the scale, from (70, 40) to (105, 60).
        const QRegion clip = QRegion(10, 5, 40, 30) + QRegion(int(70 * scale), int(40 * scale), 30, 20);
        QImage direct(int(120 * scale), int(80 * scale), QImage::Format_RGB32), covered, scratch;
        direct.fill(QColor(30, 90, 200));
        covered = direct.copy();
        ASSERT_TRUE(swf::fillGradient(direct, clip, sky, m, f, {}, scratch));
        ASSERT_TRUE(swf::fillGradient(covered, clip, quad({{0, 0}, {2400, 0}, {2400, 1600}, {0, 1600}}, true), m, f, {}, scratch));
        // Exact equality, unlike the tolerance against QPainter: both pictures come from
        // fillGradient, and the added point on the edge must not alter a single pixel.
        EXPECT_EQ(direct, covered);
        // Pixel (20, 10) lies in the first clip rectangle. Without this check two untouched
        // backgrounds would pass as equal.
        EXPECT_NE(direct.pixel(20, 10), qRgb(30, 90, 200));
    }
}

} // namespace
