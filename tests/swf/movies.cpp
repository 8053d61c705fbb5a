/*
 * Builds a small test movie with the SWF writer, parses movie bytes, and plays a parsed document
 * to a chosen frame to read one pixel of the rendered picture.
 */
#include "movies.h"

#include "media/swf/renderer.h"
#include "media/swf/timeline_state.h"

#include <cmath>

namespace swf_test {

QByteArray squareMovie(bool compress) {
    zc::swf::SwfWriter w(QSize(100, 80), 10);
    w.setBackground(Qt::white);
    QPainterPath square;
    square.addRect(0, 0, 40, 40);
    const auto id = w.defineShape(square, Qt::red);
    w.place(1, id, {QTransform::fromTranslate(10, 10), {}, {}, {}});
    w.showFrame();
    w.showFrame();
    w.label("two");
    w.showFrame();
    w.move(1, {QTransform::fromTranslate(50, 30), {}, {}, {}});
    w.showFrame();
    w.showFrame();
    return w.finish(compress);
}

swf::Document parse(const QByteArray& bytes) {
    return swf::parseDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The state is restarted before gotoFrame so that it starts from frame 0. The stage is in twips:
// 2000 / 20 * 1.5 gives a picture 150 pixels wide, and stage pixel (70, 60) is read at (105, 90).
QColor pixelAt(const swf::Document& doc, int frame, double x, double y, double scale) {
    swf::TimelineState state(doc, doc.main);
    swf::FrameEvents events;
    state.restart(events);
    state.gotoFrame(frame, events);
    const QSize size(static_cast<int>(std::lround(doc.stage.width() / 20 * scale)),
                     static_cast<int>(std::lround(doc.stage.height() / 20 * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    swf::Renderer(doc).render(image, state);
    return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

} // namespace swf_test
