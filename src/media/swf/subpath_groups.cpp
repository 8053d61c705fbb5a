/*
 * Splits a path into its subpaths once, then for each transform unites the pieces whose pixels may
 * meet and paints each union with a single drawPath call. The constructor makes the pieces and
 * their areas in path units; group() fills the device boxes and the union-find parents, which
 * draw() reads straight afterwards under the same transform. Cheap box tests come first, and the
 * costly outline test is made just for overlapping pairs with a large member, its answer kept per
 * pair. Const methods write these caches, so one object must not be used from two threads at once
 * without a lock.
 */
#include "media/swf/subpath_groups.h"

#include <algorithm>
#include <cmath>

#include <QLineF>

namespace swf {

QRectF deviceBounds(const QPainterPath& path, const QTransform& m) {
    // Without rotation or shear a box maps onto a box, so mapping the control box loses nothing.
    if (m.type() <= QTransform::TxScale)
        return m.mapRect(path.controlPointRect());
    // Turned: the corners of the outline's box would reach past it; its points do not.
    double x0 = qInf(), y0 = qInf(), x1 = -qInf(), y1 = -qInf();
    // A curve's control points are elements too, and the curve stays within their hull, so the box
    // of the mapped points holds the mapped curve.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = m.map(QPointF(e.x, e.y));
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x());
        y1 = std::max(y1, p.y());
    }
    // With no elements x0 is still infinite and x1 minus infinite: the result is then a null
    // rectangle.
    return x0 <= x1 ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
}

SubpathGroups::SubpathGroups(const QPainterPath& path) : m_whole(path) {
    QPainterPath part;
    part.setFillRule(path.fillRule());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // A part that is a lone moveTo counts as empty for QPainterPath, so it is dropped.
            if (!part.isEmpty())
                m_parts.push_back(part);
            part = QPainterPath();
            part.setFillRule(path.fillRule());
            part.moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            part.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            part.cubicTo(e.x, e.y, c2.x, c2.y, to.x, to.y);
            // The curve's second control point and its end are elements of their own and were read
            // above.
            i += 2;
        }
    }
    if (!part.isEmpty())
        m_parts.push_back(part);
    // An empty m_parts is the sign for groupCount() and draw() to treat the path as a whole: 256
    // pieces are still split, 257 are not.
    if (m_parts.size() <= 1 || m_parts.size() > kMaxParts)
        m_parts.clear();
    for (const QPainterPath& piece : m_parts) {
        m_areas.push_back(piece);
        m_areas.back().setFillRule(Qt::WindingFill);
        m_partBoxes.push_back(piece.controlPointRect());
    }
}

namespace {

// The least a length may stretch under m: its smaller singular value.
double leastStretch(const QTransform& m) {
    // t is the sum of the squares of the two singular values and d their product, which gives the
    // larger one and, by division, the smaller. Scaling by 3 and 2: t = 13, d = 6, the inner root
    // is 5, the larger is sqrt(18 / 2) = 3 and the result 6 / 3 = 2. Under an even scale t * t
    // equals 4 * d * d, so rounding could turn the difference negative without the max.
    const double t = m.m11() * m.m11() + m.m12() * m.m12() + m.m21() * m.m21() + m.m22() * m.m22();
    const double d = std::abs(m.determinant());
    const double most = std::sqrt((t + std::sqrt(std::max(0.0, t * t - 4 * d * d))) / 2);
    return most > 0 ? d / most : 0;
}

} // namespace

namespace {

// Visits boxes, none wider or taller than `step`, that hold the outline of `path` (a closed subpath) between
// them, until `visit` gives false; gives whether every box was visited.
template <class Visit> bool outlineBoxes(const QPainterPath& path, double step, Visit&& visit) {
    auto line = [&](QPointF a, QPointF b) {
        // A line of no length still gets one box. Past 4096 pieces the boxes grow instead of their
        // number, and together they still hold the line.
        const int k = std::clamp(static_cast<int>(std::ceil(QLineF(a, b).length() / step)), 1, 4096);
        for (int i = 0; i < k; ++i)
            if (!visit(QRectF(a + (b - a) * (double(i) / k), a + (b - a) * (double(i + 1) / k)).normalized()))
                return false;
        return true;
    };
    auto curve = [&](auto& self, QPointF a, QPointF c1, QPointF c2, QPointF b, int depth) -> bool {
        const double x0 = std::min({a.x(), c1.x(), c2.x(), b.x()}), x1 = std::max({a.x(), c1.x(), c2.x(), b.x()});
        const double y0 = std::min({a.y(), c1.y(), c2.y(), b.y()}), y1 = std::max({a.y(), c1.y(), c2.y(), b.y()});
        // Depth 12 bounds a curve to 4096 boxes; the box taken there may be larger than `step` but
        // still holds its piece of the curve.
        if ((x1 - x0 <= step && y1 - y0 <= step) || depth >= 12)
            return visit(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
        // Halved (de Casteljau): each half's control points hold it.
        const QPointF ab = (a + c1) / 2, bc = (c1 + c2) / 2, cd = (c2 + b) / 2, abc = (ab + bc) / 2, bcd = (bc + cd) / 2,
                      mid = (abc + bcd) / 2;
        return self(self, a, ab, abc, mid, depth + 1) && self(self, mid, bcd, cd, b, depth + 1);
    };
    QPointF start, at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            start = at = QPointF(e.x, e.y);
        } else if (e.isLineTo()) {
            if (!line(at, QPointF(e.x, e.y)))
                return false;
            at = QPointF(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            if (!curve(curve, at, QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(to.x, to.y), 0))
                return false;
            at = QPointF(to.x, to.y);
            i += 2;
        }
    }
    return line(at, start); // filled, a subpath is closed
}

} // namespace

bool SubpathGroups::farFrom(const std::vector<QPainterPath>& areas, std::size_t i, std::size_t j,
                            double reach) const {
    // Every point of j's area (its outline and what that encloses) lies more than `reach` from i's outline,
    // and j does not lie inside i.
    const QPainterPath::Element first = areas[j].elementAt(0);
    // One point of j is enough: if the outlines do not meet, as tested below, j lies wholly inside
    // or wholly outside i. The opposite case, i inside j, is caught below because j is tested as a
    // filled area.
    if (areas[i].contains(QPointF(first.x, first.y)))
        return false;
    const QPainterPath& other = areas[j];
    const QRectF otherBox = other.controlPointRect();
    // Small boxes keep the test from being much stricter than `reach`: for a reach of 3 they are
    // at most 0.5 across, so a gap of more than 3.5 along an axis passes.
    return outlineBoxes(areas[i], reach / 6, [&](const QRectF& box) {
        const QRectF grown = box.adjusted(-reach, -reach, reach, reach);
        // The box test spares the costly path intersection for most of a long outline that runs
        // elsewhere.
        return !grown.intersects(otherBox) || !other.intersects(grown);
    });
}

bool SubpathGroups::apart(std::size_t i, std::size_t j, double reach) const {
    // group() asks with i < j, so one cell serves a pair and its mirror cell stays 0.
    std::uint8_t& known = m_apart[i * m_parts.size() + j];
    if (known == 0) {
        // The turned copies depend on the path alone, so they are made at the first need and
        // outlast changes of the transform.
        if (m_turnedAreas.empty()) {
            const QTransform turn = QTransform().rotate(45);
            for (const QPainterPath& area : m_areas)
                m_turnedAreas.push_back(turn.map(area));
        }
        // One success is proof enough, as each test alone shows the gap. A hole and the outline
        // around it fail all four, since one lies in the other's area, and so stay together.
        known = farFrom(m_areas, i, j, reach) || farFrom(m_areas, j, i, reach) || farFrom(m_turnedAreas, i, j, reach) ||
                        farFrom(m_turnedAreas, j, i, reach)
                    ? 1
                    : 2;
    }
    return known == 1;
}

bool SubpathGroups::worthParting(std::size_t i, std::size_t j) const {
    const QRectF& a = m_boxes[i];
    const QRectF& b = m_boxes[j];
    // The boxes already carry the margin of 1.5 on each side, so a piece 45 pixels wide reaches 48
    // here.
    return std::max({a.width(), a.height(), b.width(), b.height()}) >= kWorthParting;
}

std::size_t SubpathGroups::root(std::size_t i) const {
    // Path halving: members are hung on their grandparent along the way, which shortens later
    // lookups.
    while (m_group[i] != i)
        i = m_group[i] = m_group[m_group[i]];
    return i;
}

std::size_t SubpathGroups::group(const QTransform& m) const {
    const std::size_t n = m_parts.size();
    m_boxes.resize(n);
    m_group.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        m_boxes[i] = deviceBounds(m_parts[i], m).adjusted(-1.5, -1.5, 1.5, 1.5);
        m_group[i] = i;
    }
    // The stretch rounded down to a sixteenth of an octave: a reach from it is at least what m needs.
    const double stretch = leastStretch(m);
    // A transform that flattens the path or is not finite has no usable reach; pairs are then
    // united by their boxes alone.
    const bool measured = std::isfinite(stretch) && stretch > 1e-9;
    // A stretch of 3 gives 16 * log2(3) = 25.36, so step 25, taken as a stretch of 2.954. The
    // reach is then 2.5 / 2.954 = 0.846 path units, a little over the exact 0.833.
    const int step = measured ? static_cast<int>(std::floor(16 * std::log2(stretch))) : 0;
    // The reach depends on the step alone, so moving or turning the path keeps the known answers;
    // another step makes them stale.
    if (measured && (!m_apartValid || step != m_apartStep)) {
        m_apart.assign(n * n, 0);
        m_apartStep = step;
        m_apartValid = true;
    }
    const double reach = measured ? kApart / std::exp2(step / 16.0) : 0;
    // Union of every two that may touch (each group named by its lowest member).
    std::size_t groups = n;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (m_boxes[i].intersects(m_boxes[j]) && !(measured && worthParting(i, j) && apart(i, j, reach))) {
                const std::size_t a = root(i), b = root(j);
                if (a != b) {
                    // The higher root goes under the lower, which keeps a group's root its lowest
                    // member. draw() relies on that when it looks for members from the root
                    // upwards.
                    m_group[std::max(a, b)] = std::min(a, b);
                    --groups;
                }
            }
    return groups;
}

std::size_t SubpathGroups::groupCount(const QTransform& m) const { return m_parts.empty() ? 1 : group(m); }

void SubpathGroups::draw(QPainter& p, const QTransform& m, const QRegion* visible) const {
    p.setTransform(m);
    if (m_parts.empty()) {
        p.drawPath(m_whole);
        return;
    }
    const std::size_t n = m_parts.size();
    // group() must run before the loop below, which reads its boxes and parents. A single group is
    // drawn from the stored path, with nothing to put together.
    if (group(m) == 1) {
        p.drawPath(m_whole);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (root(i) != i)
            continue;
        std::size_t members = 0;
        QRectF box;
        for (std::size_t j = i; j < n; ++j)
            if (root(j) == i) {
                ++members;
                box |= m_boxes[j];
            }
        if (visible && !visible->intersects(box.toAlignedRect()))
            continue;
        if (members == 1) {
            p.drawPath(m_parts[i]);
            continue;
        }
        // The members go back into one path in their first order under the whole path's fill rule,
        // so under odd-even filling a hole remains a hole.
        QPainterPath together;
        together.setFillRule(m_whole.fillRule());
        for (std::size_t j = i; j < n; ++j)
            if (root(j) == i)
                together.addPath(m_parts[j]);
        p.drawPath(together);
    }
}

} // namespace swf
