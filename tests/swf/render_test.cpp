// What the renderer draws: positions at the device scale, fills, bitmaps, text, morphs, colour transforms
// and masks, read back as pixels.

#include "movies.h"

#include <gtest/gtest.h>

namespace {

using swf_test::parse;
using swf_test::pixelAt;
using zc::swf::Fill;
using zc::swf::Layer;
using zc::swf::SwfWriter;

bool near(const QColor& a, const QColor& b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

#define EXPECT_COLOR(actual, expected) EXPECT_TRUE(near(actual, expected)) << (actual).name().toStdString() << " vs " << QColor(expected).name().toStdString()

TEST(SwfRender, PlacesShapesWhereTheFrameSaysAtAnyScale) {
    const swf::Document doc = parse(swf_test::squareMovie());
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
    Fill bitmapFill{Fill::Kind::Bitmap, Qt::black, {}, {}, {}, bitmap, QTransform(20, 0, 0, 20, 40, 0), true};
    QPainterPath ring;
    ring.addRect(85, 5, 30, 30);
    const auto id = w.defineShape({Layer{band, linear, std::nullopt}, Layer{tile, bitmapFill, std::nullopt},
                                   Layer{ring, std::nullopt, zc::swf::Line{4, Qt::black}}});
    w.place(1, id);
    w.showFrame();
    const swf::Document doc = parse(w.finish(true));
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
    w.place(2, mask, {QTransform(), {}, {}, 3}); // masks depths 3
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
