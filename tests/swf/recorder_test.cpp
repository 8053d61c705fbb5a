// The demo title's drawings recorded as SWF shapes and drawn back by the player match the same drawing
// painted straight into a picture: the recorder, the writer and the renderer agree.

#include "movies.h"

#include "media/art.h"
#include "media/figure.h"
#include "media/swf/renderer.h"
#include "media/swf/timeline_state.h"
#include "swf/painter_recorder.h"

#include <gtest/gtest.h>

namespace {

// Mean difference per channel (0..255) between the two pictures.
double difference(const QImage& a, const QImage& b) {
    // Alpha is left out, and both pictures must have the same size.
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return static_cast<double>(sum) / (a.width() * a.height() * 3.0);
}

TEST(SwfRecorder, RecordedDrawingLooksLikeThePaintedOne) {
    // Loaded before either pass, since the drawing ends with text in latinFont.
    zc::media::art::loadFonts();
    const QSize size(210, 200);
    // One drawing routine for both painters, so the two pictures cannot drift apart through an
    // edit to just one of them.
    const auto draw = [](QPainter& p) {
        zc::media::art::verticalGradient(p, QRectF(0, 0, 210, 200), zc::media::art::kNight, zc::media::art::kTeal);
        zc::media::art::archFrame(p, QRectF(22, 10, 166, 146), zc::media::art::kGold, 1.6);
        zc::media::FigureLook look;
        look.robe = QColor(0x3E, 0x6E, 0x8C);
        look.prop = zc::media::Prop::Book;
        zc::media::Pose pose;
        pose.raise = 0.6;
        zc::media::drawFigure(p, QPointF(105, 150), 118, look, pose);
        zc::media::art::glow(p, QPointF(60, 60), 30, zc::media::art::kGold, 0.6);
        p.setPen(Qt::white);
        p.setFont(zc::media::art::latinFont(20, true));
        p.drawText(QRectF(0, 160, 210, 40), Qt::AlignCenter, QStringLiteral("Ahmad"));
    };
    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::black);
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    zc::swf::SwfWriter w(size, 24);
    w.setBackground(Qt::black);
    zc::swf::PainterRecorder recorder(w, size);
    {
        // The inner block ends the painter before take() collects the recorded layers.
        QPainter p(&recorder);
        draw(p);
    }
    w.place(1, w.defineShape(recorder.take()));
    w.showFrame();
    const swf::Document doc = swf_test::parse(w.finish(true));
    QImage played(size, QImage::Format_ARGB32_Premultiplied);
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    // The movie has one frame, so restart is enough and no advance follows.
    t.restart(events);
    swf::Renderer(doc).render(played, t);
    // Set SWF_TEST_DUMP to look at the two pictures when the limit below is exceeded.
    if (qEnvironmentVariableIsSet("SWF_TEST_DUMP")) {
        painted.save("/tmp/recorder-painted.png");
        played.save("/tmp/recorder-played.png");
    }
    // Glyph and edge pixels may differ a little, hence a limit and no equality. Five percent of
    // the channel values off by 100 would already give a mean of 5 and fail.
    EXPECT_LT(difference(painted, played), 3.0);
}

} // namespace
