#pragma once
// swf::SubpathGroups: a path drawn as groups of its subpaths whose pixels do not meet.
//
// QPainter's rasterizer works in a small pool of cells and, when an outline needs more, splits it into bands
// and goes over the whole outline again for each: a path of many pieces (a line's outline, the glyphs of a
// text) costs far more drawn whole than piece by piece. Subpaths whose boxes in device pixels (a pixel wider
// on each side) meet stay in one group, so every pixel is touched by one group only and gets what the whole
// path gives it; a hole stays with the outline around it.
// deviceBounds(): the box of a path's points under a transform (for a turned one, tighter than its mapped box).

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <vector>

namespace swf {

QRectF deviceBounds(const QPainterPath& path, const QTransform& m);

class SubpathGroups {
  public:
    explicit SubpathGroups(const QPainterPath& path);
    // Fills with p's pen and brush as set, under m (set as p's transform here). visible: when p is clipped to
    // part of the picture, those device pixels; the groups wholly outside are left out.
    void draw(QPainter& p, const QTransform& m, const QRegion* visible = nullptr) const;
    const QPainterPath& whole() const { return m_whole; }

  private:
    // More pieces than this are drawn whole (grouping compares every two).
    static constexpr std::size_t kMaxParts = 256;
    QPainterPath m_whole;
    std::vector<QPainterPath> m_parts;
    mutable std::vector<QRectF> m_boxes;
    mutable std::vector<std::size_t> m_group;
};

} // namespace swf
