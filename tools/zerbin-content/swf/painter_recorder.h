#pragma once
// zc::swf::PainterRecorder: a paint device that turns what a QPainter draws into SWF shape layers, so the
// demo title's drawings (figures, frames, text) become vector shapes instead of pixels.
//
// Fills become filled layers (solid colours, linear and radial gradients); pens become their stroked
// outlines, filled; text becomes its glyph outlines (Qt turns text into paths for an engine like this one);
// pictures become bitmap-filled rectangles (each picture defined once in the writer). The painter's
// transform and opacity are applied; clipping and composition modes are not (the drawings here use neither).

#include "swf/swf_writer.h"

#include <QPaintDevice>

#include <map>
#include <memory>
#include <tuple>

namespace zc::swf {

class PainterRecorder : public QPaintDevice {
  public:
    PainterRecorder(SwfWriter& writer, QSize size);
    ~PainterRecorder() override;

    // The layers drawn since the last take, in drawing order.
    std::vector<Layer> take();

    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    friend class RecordingEngine;
    SwfWriter& m_writer;
    QSize m_size;
    std::unique_ptr<QPaintEngine> m_engine;
    std::vector<Layer> m_layers;
    // (picture's cache key, source rectangle, opacity) -> bitmap character
    std::map<std::tuple<qint64, int, int, int, int, int>, std::uint16_t> m_bitmaps;
};

} // namespace zc::swf
