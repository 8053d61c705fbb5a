#pragma once
// swf::Renderer: draws a timeline's display list with QPainter, antialiased, at whatever transform the caller
// gives (twips to device pixels), so a pane at any scale is drawn at its own resolution.
//
// Depth order; a mask (clip depth) clips the objects above it up to its clip depth; colour transforms apply
// to solid colours, gradient stops and bitmaps; sprites draw their own lists inside their placement. Morph
// shapes are built at each ratio they are shown at (the last few kept).
//
// A frame is drawn again only where it differs from the one before (frame_damage.h): when the target is the
// image this renderer drew last and nothing else has changed it since (its QImage::cacheKey is the one the
// renderer left), the background is filled and the objects drawn inside those pixels alone, clipped to them;
// any other image is drawn whole. Either way its pixels are those of a whole drawing. Linear and radial
// gradients outside masks are filled by gradient_fill.h, the rest with QPainter; the document's outlines are
// drawn in pieces that do not meet (subpath_groups.h).

#include "media/swf/document.h"
#include "media/swf/frame_damage.h"
#include "media/swf/subpath_groups.h"
#include "media/swf/timeline_state.h"
#include "media/swf/video_decoder.h"

#include <QPainter>
#include <QRegion>

#include <array>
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
    // Draws the frame: the movie's background, then the list. Gives the pixels it changed (the whole image
    // when drawn whole; empty when the picture is the one the image holds).
    QRegion render(QImage& target, const TimelineState& main);

  private:
    // The walk that lists a frame's items: where it is in the tree and the masks in force there.
    struct Walk {
        std::array<std::uint16_t, DrawItem::kMaxPath> path{};
        std::size_t length = 0;
        std::vector<std::uint16_t> masks;     // (level, depth) pairs, as DrawItem::masks
        std::vector<std::uint16_t> clipEnds; // the clip depth of each mask in `masks`
    };
    void collect(const TimelineState& timeline, const QTransform& m, const ColorTransform& cx, Walk& walk,
                 bool maskPart);
    void addItem(const Placed& obj, const QTransform& m, const ColorTransform& cx, const Walk& walk, bool maskPart);
    // The device pixels an object (not a sprite) may touch, antialiasing and line joins included.
    QRect bounds(const Placed& obj, const QTransform& m);
    QRectF shapeBounds(const Shape& shape, const QTransform& m) const;
    void draw(QPainter& p, const TimelineState& timeline, const QTransform& m, const ColorTransform& cx);
    void drawPlaced(QPainter& p, const Placed& obj, const QTransform& m, const ColorTransform& cx);
    // cacheLines: the shape lives as long as the document, so its lines' outlines may be kept.
    void drawShape(QPainter& p, const Shape& shape, const QTransform& m, const ColorTransform& cx, bool cacheLines);
    // pieces: the path's subpath groups when it lives as long as the document.
    void fillPath(QPainter& p, const QPainterPath& path, const FillStyle& fill, const QTransform& m,
                  const ColorTransform& cx, const SubpathGroups* pieces);
    const SubpathGroups& groups(const QPainterPath& path);
    QBrush brush(const FillStyle& fill, const ColorTransform& cx);
    // The outline an object covers, in device pixels, to clip with.
    void maskPath(const Placed& obj, const QTransform& m, QPainterPath& out);
    const QImage& image(const Bitmap& bitmap);
    const Shape& morph(std::uint32_t id, const MorphShape& m, std::uint16_t ratio);

    const Document& m_doc;
    std::map<std::pair<std::uint32_t, std::uint16_t>, Shape> m_morphs;
    std::vector<const Bitmap*> m_decoded;
    std::map<const QPainterPath*, SubpathGroups> m_outlines; // a line path of the document -> its filled outline
    std::map<const QPainterPath*, SubpathGroups> m_groups;   // a fill or text path of the document, in pieces
    std::map<const VideoStream*, std::unique_ptr<VideoDecoder>> m_videos;
    double m_viewScale = 1; // device pixels a stage pixel
    // The items of the frame the target holds and of the one being drawn (counts: their elements are kept,
    // so their mask lists keep their room from frame to frame).
    std::vector<DrawItem> m_shown, m_next;
    std::size_t m_shownCount = 0, m_nextCount = 0;
    qint64 m_targetKey = 0; // the cacheKey of the image drawn last, 0 when none
    QRect m_targetRect;
    const QRegion* m_damage = nullptr; // while drawing part of a frame: the pixels drawn
    QImage* m_target = nullptr;        // while drawing: the picture
    int m_masksInForce = 0;            // while drawing: masks clipping what is drawn
    QImage m_scratch;                  // a gradient fill's coverage
};

} // namespace swf
