#pragma once
// swf::SubpathGroups: a path drawn as groups of its subpaths whose pixels do not meet.
//
// QPainter's rasterizer works in a small pool of cells and, when an outline needs more, splits it into bands
// and goes over the whole outline again for each: a path of many pieces (a line's outline, the glyphs of a
// text) costs far more drawn whole than piece by piece. Two subpaths stay in one group when they may touch a
// common pixel, so every pixel is touched by one group only and gets what the whole path gives it (a hole
// stays with the outline around it): when their boxes in device pixels (a pixel and a half wider on each
// side) meet, and, for a large one (kWorthParting) and the pieces beside it, when neither lies more than
// kApart device pixels from the other (a ray beside a ring lies inside the ring's box, far from its outline).
// That distance is tested in the path's own units, where it does not turn with the transform: a subpath is
// apart from another when it does not lie inside it and small boxes along its outline, grown by kApart over
// the transform's least stretch, all miss the other's outline and the area that encloses (tried along the
// path's axes and along its diagonals). The answers are kept while the least stretch stays within one step
// of a sixteenth of an octave, rounded down (the reach then only grows).
// deviceBounds(): the box of a path's points under a transform (for a turned one, tighter than its mapped box).

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <cstdint>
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
    // How many groups the path is drawn in under m.
    std::size_t groupCount(const QTransform& m) const;

  private:
    // More pieces than this are drawn whole (grouping compares every two).
    static constexpr std::size_t kMaxParts = 256;
    // Device pixels between two pieces that can share no pixel: each touches the pixels within a pixel's
    // diagonal of its outline, flattened a quarter pixel from the curve, and some room is left beyond that.
    static constexpr double kApart = 2.5;
    // Only a piece this many device pixels wide or tall, or one beside it, is worth the test between the two:
    // small outlines drawn together cost the rasterizer no more than drawn apart.
    static constexpr double kWorthParting = 48;
    // Groups the parts under m into m_group; gives their number.
    std::size_t group(const QTransform& m) const;
    bool worthParting(std::size_t i, std::size_t j) const;
    bool apart(std::size_t i, std::size_t j, double reach) const;
    // Whether areas[j] lies more than `reach` from areas[i] along both axes of their units.
    bool farFrom(const std::vector<QPainterPath>& areas, std::size_t i, std::size_t j, double reach) const;
    std::size_t root(std::size_t i) const;

    QPainterPath m_whole;
    std::vector<QPainterPath> m_parts;
    std::vector<QPainterPath> m_areas;   // each part with the winding rule: every point it can change
    // The same turned an eighth of a turn: boxes grown along the axes reach farthest along the diagonals,
    // and a gap along a diagonal of one is along an axis of the other.
    mutable std::vector<QPainterPath> m_turnedAreas;
    std::vector<QRectF> m_partBoxes;     // in the path's units
    mutable std::vector<QRectF> m_boxes; // in device pixels, under the last transform
    mutable std::vector<std::size_t> m_group;
    // Of every two parts (row-major): 0 not known yet, 1 apart, 2 maybe touching, at the stretch step below.
    mutable std::vector<std::uint8_t> m_apart;
    mutable int m_apartStep = 0;
    mutable bool m_apartValid = false;
};

} // namespace swf
