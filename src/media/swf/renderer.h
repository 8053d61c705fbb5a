#pragma once
// swf::Renderer: draws a timeline's display list with QPainter, antialiased, at whatever transform the caller
// gives (twips to device pixels), so a pane at any scale is drawn at its own resolution.
//
// Depth order; a mask (clip depth) clips the objects above it up to its clip depth; colour transforms apply
// to solid colours, gradient stops and bitmaps; sprites draw their own lists inside their placement. Morph
// shapes are built at each ratio they are shown at (the last few kept).

#include "media/swf/document.h"
#include "media/swf/timeline_state.h"
#include "media/swf/video_decoder.h"

#include <QPainter>

#include <map>
#include <memory>
#include <vector>

namespace swf {

class Renderer {
  public:
    explicit Renderer(const Document& doc) : m_doc(doc) {}

    // The transform that fits the stage into `size` pixels, aspect kept and centred, as the player shows a
    // movie in a pane of another shape.
    QTransform fit(const QSizeF& size) const;
    // Fills the whole image with the movie's background, then draws the list.
    void render(QImage& target, const TimelineState& main);
    void draw(QPainter& p, const TimelineState& timeline, const QTransform& m, const ColorTransform& cx);

  private:
    void drawPlaced(QPainter& p, const Placed& obj, const QTransform& m, const ColorTransform& cx);
    // cacheLines: the shape lives as long as the document, so its lines' outlines may be kept.
    void drawShape(QPainter& p, const Shape& shape, const QTransform& m, const ColorTransform& cx, bool cacheLines);
    void fillPath(QPainter& p, const QPainterPath& path, const FillStyle& fill, const QTransform& m,
                  const ColorTransform& cx);
    QBrush brush(const FillStyle& fill, const ColorTransform& cx);
    // The outline an object covers, in device pixels, to clip with.
    void maskPath(const Placed& obj, const QTransform& m, QPainterPath& out);
    const QImage& image(const Bitmap& bitmap);
    const Shape& morph(std::uint32_t id, const MorphShape& m, std::uint16_t ratio);

    const Document& m_doc;
    std::map<std::pair<std::uint32_t, std::uint16_t>, Shape> m_morphs;
    std::vector<const Bitmap*> m_decoded;
    std::map<const QPainterPath*, QPainterPath> m_outlines; // a line path of the document -> its filled outline
    std::map<const VideoStream*, std::unique_ptr<VideoDecoder>> m_videos;
    double m_viewScale = 1; // device pixels a stage pixel
};

} // namespace swf
