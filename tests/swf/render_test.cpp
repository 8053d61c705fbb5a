// What the renderer draws: positions at the device scale, fills, bitmaps, text, morphs, colour transforms
// and masks, read back as pixels.

#include "movies.h"

#include "media/swf/renderer.h"
#include "media/swf/timeline_state.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using swf_test::parse;
using swf_test::pixelAt;
using zc::swf::Fill;
using zc::swf::Layer;
using zc::swf::SwfWriter;

// Compares red, green and blue but not alpha; 24 levels leave room for antialiasing and gradient
// steps.
bool near(const QColor& a, const QColor& b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A macro, so that a failure is reported at the caller's line with both colours. The message
// evaluates actual again, but only on failure.
#define EXPECT_COLOR(actual, expected) EXPECT_TRUE(near(actual, expected)) << (actual).name().toStdString() << " vs " << QColor(expected).name().toStdString()

TEST(SwfRender, PlacesShapesWhereTheFrameSaysAtAnyScale) {
    const swf::Document doc = parse(swf_test::squareMovie());
    // The square covers x 10 to 50, y 10 to 50 at first and x 50 to 90, y 30 to 70 from frame 3,
    // so each sampled point lies inside just one of the two places.
    for (double scale : {1.0, 1.5}) {
        EXPECT_COLOR(pixelAt(doc, 0, 30, 30, scale), Qt::red);
        EXPECT_COLOR(pixelAt(doc, 0, 70, 60, scale), Qt::white);
        EXPECT_COLOR(pixelAt(doc, 3, 30, 30, scale), Qt::white);
        EXPECT_COLOR(pixelAt(doc, 3, 70, 60, scale), Qt::red);
    }
}

TEST(SwfRender, GradientsBitmapsAndLines) {
    SwfWriter w(QSize(120, 40), 12);
    QPainterPath band;
    band.addRect(0, 0, 40, 40);
    Fill linear{Fill::Kind::Linear, Qt::black, {0, 20}, {40, 20}, {{0, Qt::red}, {1, Qt::blue}}, 0, {}, true};
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, Qt::green);
    picture.setPixelColor(1, 0, Qt::yellow);
    picture.setPixelColor(0, 1, Qt::cyan);
    picture.setPixelColor(1, 1, Qt::magenta);
    const auto bitmap = w.defineBitmap(picture);
    QPainterPath tile;
    tile.addRect(40, 0, 40, 40);
    // The matrix makes each picture pixel 20 × 20 stage pixels with its corner at (40, 0). Stage
    // point (50, 10) maps back to (0.5, 0.5), the green pixel, and (70, 30) to (1.5, 1.5), the
    // magenta one.
    Fill bitmapFill{Fill::Kind::Bitmap, Qt::black, {}, {}, {}, bitmap, QTransform(20, 0, 0, 20, 40, 0), true};
    QPainterPath ring;
    ring.addRect(85, 5, 30, 30);
    const auto id = w.defineShape({Layer{band, linear, std::nullopt}, Layer{tile, bitmapFill, std::nullopt},
                                   Layer{ring, std::nullopt, zc::swf::Line{4, Qt::black}}});
    w.place(1, id);
    w.showFrame();
    const swf::Document doc = parse(w.finish(true));
    // The centre of pixel 1 is 1.5 / 40 of the way along the gradient, so about (245, 0, 10),
    // within the tolerance of pure red.
    EXPECT_COLOR(pixelAt(doc, 0, 1, 20), Qt::red);
    EXPECT_COLOR(pixelAt(doc, 0, 39, 20), Qt::blue);
    EXPECT_COLOR(pixelAt(doc, 0, 50, 10), Qt::green);
    EXPECT_COLOR(pixelAt(doc, 0, 70, 30), Qt::magenta);
    EXPECT_COLOR(pixelAt(doc, 0, 85, 20), Qt::black);  // on the line
    EXPECT_COLOR(pixelAt(doc, 0, 100, 20), Qt::white); // inside the outline: no fill
}

TEST(SwfRender, TextInAnEmbeddedFontAndAsShapes) {
    SwfWriter w(QSize(200, 60), 12);
    QFont font(QStringLiteral("DejaVu Sans"));
    const QString chars = QStringLiteral("IH");
    const auto fontId = w.defineFont(font, chars);
    const auto text = w.defineText(fontId, font, chars, QStringLiteral("HI"), QPointF(10, 50), 48, Qt::blue);
    // defineText got its size as an argument; defineTextShape has no such argument and takes the
    // size from the font.
    font.setPixelSize(48);
    const auto shape = w.defineTextShape(QStringLiteral("I"), font, QPointF(120, 50), Qt::red);
    w.place(1, text);
    w.place(2, shape);
    w.showFrame();
    const swf::Document doc = parse(w.finish(false));
    ASSERT_EQ(doc.fonts.size(), 1u);
    EXPECT_EQ(doc.fonts.begin()->second.glyphs.size(), 2u);
    // The H's left stem and its crossbar, blue; the gap under the crossbar white.
    int blue = 0;
    // Counts blue pixels along a row 18 above the baseline, so the exact place of the stems does
    // not matter.
    for (int x = 10; x < 50; ++x)
        blue += near(pixelAt(doc, 0, x, 32), Qt::blue) ? 1 : 0;
    EXPECT_GT(blue, 15);
    EXPECT_COLOR(pixelAt(doc, 0, 26, 48), Qt::white);
    int red = 0;
    for (int x = 118; x < 140; ++x)
        red += near(pixelAt(doc, 0, x, 35), Qt::red) ? 1 : 0;
    EXPECT_GT(red, 2);
}

TEST(SwfRender, MorphsColourTransformsAndMasks) {
    SwfWriter w(QSize(100, 40), 12);
    QPainterPath from, to;
    // The two rectangles do not overlap, so each sampled point is covered at one end of the morph
    // only.
    from.addRect(0, 0, 20, 20);
    to.addRect(60, 20, 40, 20);
    const auto morph = w.defineMorph(from, Qt::red, to, Qt::blue);
    QPainterPath square;
    square.addRect(0, 0, 100, 40);
    const auto full = w.defineShape(square, QColor(128, 128, 128));
    QPainterPath hole;
    hole.addRect(40, 0, 20, 40);
    const auto mask = w.defineShape(hole, Qt::black);
    w.place(1, morph, {QTransform(), {}, 0, {}});
    w.showFrame();
    w.move(1, {QTransform(), {}, 65535, {}});
    w.showFrame();
    w.remove(1);
    // The fourth field is the last depth the mask covers: placed at depth 2 with 3, it limits
    // depth 3 to x 40 to 60, and its own black is not drawn.
    w.place(2, mask, {QTransform(), {}, {}, 3}); // masks depths 3
    // Four multipliers, then four addends. Red becomes 128 × 1 + 127 = 255, green and blue 128 × 0
    // = 0.
    w.place(3, full, {QTransform(), std::array<double, 8>{1, 0, 0, 1, 127, 0, 0, 0}, {}, {}});
    w.showFrame();
    const swf::Document doc = parse(w.finish(false));
    EXPECT_COLOR(pixelAt(doc, 0, 10, 10), Qt::red);
    EXPECT_COLOR(pixelAt(doc, 0, 80, 30), Qt::white);
    EXPECT_COLOR(pixelAt(doc, 1, 10, 10), Qt::white);
    EXPECT_COLOR(pixelAt(doc, 1, 80, 30), Qt::blue);
    // Grey × (1, 0, 0) + (127, 0, 0): dark red, only inside the mask.
    EXPECT_COLOR(pixelAt(doc, 2, 50, 20), QColor(255, 0, 0));
    EXPECT_COLOR(pixelAt(doc, 2, 20, 20), Qt::white);
}

} // namespace

// Drawing only where a frame differs from the one before must leave the pixels a whole drawing gives.
namespace partial {

// Totals over the frames of one movie. A frame drawn whole counts neither as partial nor as
// unchanged.
struct Played {
    int differingPixels = 0;
    int partialFrames = 0; // frames drawn only in part
    int unchangedFrames = 0; // frames where nothing was drawn
};

// Plays `bytes` through, drawing each frame into one image kept from frame to frame, and compares it with
// the same frame drawn whole by a renderer of its own.
Played play(const QByteArray& bytes, double scale) {
    const swf::Document doc = parse(bytes);
    const QSize size(static_cast<int>(std::lround(doc.stage.width() / 20 * scale)),
                     static_cast<int>(std::lround(doc.stage.height() / 20 * scale)));
    swf::TimelineState t(doc, doc.main);
    // kept has to be given the same image each time: where it finds no change it leaves the pixels
    // of the frame before.
    swf::Renderer kept(doc);
    QImage image(size, QImage::Format_RGB32);
    Played played;
    swf::FrameEvents events;
    t.restart(events);
    for (int f = 0; f < doc.frameCount(); ++f) {
        // restart already shows frame 0. From then on tickSprites comes before advance, so a
        // sprite that advance places is not ticked in the same frame.
        if (f > 0) {
            t.tickSprites(events);
            t.advance(events);
        }
        const QRegion drawn = kept.render(image, t);
        if (drawn.isEmpty())
            ++played.unchangedFrames;
        else if (drawn != QRegion(image.rect()))
            ++played.partialFrames;
        QImage whole(size, QImage::Format_RGB32);
        // A fresh renderer knows no earlier frame and draws everything; QImage leaves its pixels
        // uninitialised, so a spot it missed could show as a difference.
        swf::Renderer(doc).render(whole, t);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                played.differingPixels += image.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
    }
    return played;
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

// A star with a gradient and an outline turning and moving over a striped ground, a text shape sliding in.
QByteArray turning() {
    SwfWriter w(QSize(120, 90), 12);
    std::vector<Layer> stripes;
    // The stripes are 22.5 high, so some of their edges fall inside a pixel row and are blended;
    // redrawing a part must blend them the same way.
    for (int k = 0; k < 4; ++k)
        stripes.push_back({rect(0, k * 22.5, 120, 22.5), Fill{Fill::Kind::Solid, QColor(40 * k, 200 - 30 * k, 90), {}, {}, {}, 0, {}, true}, std::nullopt});
    const auto ground = w.defineShape(stripes);
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 8 : 20, a = k * 3.14159 / 5;
        const QPointF p(r * std::cos(a), r * std::sin(a));
        k ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    const auto starId = w.defineShape({Layer{star, Fill{Fill::Kind::Radial, Qt::black, {0, 0}, {20, 0}, {{0, Qt::yellow}, {1, Qt::red}}, 0, {}, true}, zc::swf::Line{1.5, Qt::black}}});
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const auto text = w.defineTextShape(QStringLiteral("Oasis"), font, QPointF(0, 0), Qt::white);
    w.place(1, ground);
    w.place(2, starId, {QTransform::fromTranslate(40, 40), {}, {}, {}});
    w.place(3, text, {QTransform::fromTranslate(-60, 80), {}, {}, {}});
    w.showFrame();
    for (int n = 1; n < 12; ++n) {
        w.move(2, {QTransform().rotate(n * 17.0) * QTransform::fromTranslate(40 + n * 3.3, 40 + n * 0.7), {}, {}, {}});
        // The text stops at x = -60 + 5 × 13.5 = 7.5, and from n = 6 on only the star changes.
        if (n < 6)
            w.move(3, {QTransform::fromTranslate(-60 + n * 13.5, 80), {}, {}, {}});
        w.showFrame();
    }
    w.showFrame(); // nothing moves
    return w.finish(false);
}

// A morph shown at several ratios, back to one it was shown at, and a shape whose colour transform alone
// changes.
QByteArray morphAndColour() {
    SwfWriter w(QSize(100, 60), 12);
    QPainterPath from, to;
    from.addRect(5, 5, 20, 20);
    to.addRect(50, 30, 40, 25);
    const auto morph = w.defineMorph(from, Qt::red, to, Qt::blue);
    const auto square = w.defineShape(rect(60, 5, 30, 20), QColor(128, 128, 128));
    w.place(1, morph, {QTransform(), {}, 0, {}});
    w.place(2, square);
    w.showFrame();
    for (int ratio : {20000, 45000, 65535, 20000}) {
        w.move(1, {QTransform(), {}, static_cast<std::uint16_t>(ratio), {}});
        w.showFrame();
    }
    w.move(2, {QTransform(), std::array<double, 8>{0, 0, 1, 1, 0, 0, 100, 0}, {}, {}});
    w.showFrame();
    return w.finish(false);
}

// A mask that moves over a flapping sprite and a standing bar, then is taken away (what it hid is shown
// everywhere).
QByteArray masked() {
    SwfWriter w(QSize(100, 60), 12);
    const auto ground = w.defineShape(rect(0, 0, 100, 60), QColor(200, 220, 255));
    const auto hole = w.defineShape(rect(0, 0, 30, 30), Qt::black);
    const auto bar = w.defineShape(rect(0, 45, 100, 10), QColor(0, 120, 0));
    zc::swf::Timeline bird;
    // Each sprite frame swaps in a shape narrower by 10 but taller by 5, so ground has to be
    // uncovered at the sides as well as newly covered below.
    for (int f = 0; f < 3; ++f) {
        const auto id = w.defineShape(rect(10 + f * 5, 10, 60 - f * 10, 30 + f * 5), QColor(30 + 60 * f, 30, 30));
        if (f > 0)
            bird.remove(1);
        bird.place(1, id);
        bird.showFrame();
    }
    const auto birdId = w.defineSprite(bird);
    w.place(1, ground);
    // Reaches to depth 4, so both the sprite at 3 and the bar at 4 are cut to the 30 × 30 square.
    w.place(2, hole, {QTransform::fromTranslate(5, 5), {}, {}, 4});
    w.place(3, birdId);
    w.place(4, bar);
    w.showFrame();
    for (int n = 1; n < 5; ++n) {
        w.move(2, {QTransform::fromTranslate(5 + n * 12, 5 + n * 4), {}, {}, {}});
        w.showFrame();
    }
    // The sprite goes while the mask stays; removing the mask afterwards widens the bar from 30
    // pixels to the full 100.
    w.remove(3);
    w.showFrame();
    w.remove(2);
    w.showFrame();
    w.showFrame();
    return w.finish(false);
}

} // namespace partial

TEST(SwfRender, DrawingOnlyWhatChangedGivesTheWholeDrawing) {
    const struct {
        const char* name;
        QByteArray movie;
    } movies[] = {{"turning", partial::turning()}, {"morph and colour", partial::morphAndColour()}, {"masked", partial::masked()}};
    for (const auto& m : movies)
        for (double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(scale));
            const partial::Played played = partial::play(m.movie, scale);
            EXPECT_EQ(played.differingPixels, 0);
            // Without this, a renderer that draws each frame whole would pass the comparison
            // trivially.
            EXPECT_GT(played.partialFrames, 0);
        }
}

TEST(SwfRender, KeptImageShowsEachRatioAndColourChange) {
    const swf::Document doc = parse(partial::morphAndColour());
    swf::TimelineState t(doc, doc.main);
    swf::Renderer renderer(doc);
    QImage image(100, 60, QImage::Format_RGB32);
    swf::FrameEvents events;
    t.restart(events);
    std::vector<QImage> frames;
    for (int f = 0; f < doc.frameCount(); ++f) {
        if (f > 0)
            t.advance(events);
        renderer.render(image, t);
        frames.push_back(image.copy());
    }
    ASSERT_EQ(frames.size(), 6u);
    // Two ratios, two pictures; the same ratio again, the same picture.
    EXPECT_NE(frames[1], frames[2]);
    // Frames 1 and 4 both hold ratio 20000, and the square's colour changes only in frame 5.
    EXPECT_EQ(frames[1], frames[4]);
    EXPECT_COLOR(frames[3].pixelColor(70, 45), Qt::blue);
    // At ratio 20000, about 0.305 of the way, the morph spans x 18.7 to 44.8 and y 12.6 to 34.2,
    // so (70, 45) is bare background again.
    EXPECT_COLOR(frames[4].pixelColor(70, 45), Qt::white);
    // The grey square with only its colour transform changed: grey × (0, 0, 1) + (0, 0, 100).
    EXPECT_COLOR(frames[4].pixelColor(75, 15), QColor(128, 128, 128));
    EXPECT_COLOR(frames[5].pixelColor(75, 15), QColor(0, 0, 228));
}

TEST(SwfRender, NothingIsDrawnForAFrameThatShowsTheSame) {
    const partial::Played played = partial::play(partial::turning(), 1.0);
    // turning() ends with a showFrame before which nothing was moved; it is the one frame of 13
    // that draws nothing.
    EXPECT_EQ(played.unchangedFrames, 1);
}
