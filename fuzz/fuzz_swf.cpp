// The SWF parser on any bytes: a FormatError, or a movie whose every frame can be entered (forward, back,
// sprites ticked) and its last frame drawn, without reading outside the data or looping without end.
#include <QImage>

#include "fuzz_util.h"
#include "media/swf/bit_reader.h"
#include "media/swf/document.h"
#include "media/swf/renderer.h"
#include "media/swf/timeline_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    swf::Document doc;
    try {
        doc = swf::parseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const swf::FormatError&) {
        return 0;
    }
    fuzz::check(doc.frameCount() >= 1, "a movie without frames");
    if (doc.frameCount() > 2000)
        return 0;
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    // Frame actions may send the timeline back (a loop of frames plays for ever), so the steps are counted.
    for (int step = 0; step < 2 * doc.frameCount() + 8 && t.advance(events); ++step)
        t.tickSprites(events);
    fuzz::check(t.frame() < doc.frameCount(), "the frame left the movie");
    t.gotoFrame(0, events);
    t.gotoFrame(doc.frameCount() - 1, events);
    QImage image(32, 24, QImage::Format_RGB32);
    swf::Renderer(doc).render(image, t);
    return 0;
}
