#include "media/swf/subpath_groups.h"

#include <algorithm>
#include <cmath>

namespace swf {

QRectF deviceBounds(const QPainterPath& path, const QTransform& m) {
    if (m.type() <= QTransform::TxScale)
        return m.mapRect(path.controlPointRect());
    // Turned: the corners of the outline's box would reach past it; its points do not.
    double x0 = qInf(), y0 = qInf(), x1 = -qInf(), y1 = -qInf();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = m.map(QPointF(e.x, e.y));
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x());
        y1 = std::max(y1, p.y());
    }
    return x0 <= x1 ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
}

SubpathGroups::SubpathGroups(const QPainterPath& path) : m_whole(path) {
    QPainterPath part;
    part.setFillRule(path.fillRule());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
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
            i += 2;
        }
    }
    if (!part.isEmpty())
        m_parts.push_back(part);
    if (m_parts.size() <= 1 || m_parts.size() > kMaxParts)
        m_parts.clear();
}

void SubpathGroups::draw(QPainter& p, const QTransform& m, const QRegion* visible) const {
    p.setTransform(m);
    if (m_parts.empty()) {
        p.drawPath(m_whole);
        return;
    }
    const std::size_t n = m_parts.size();
    m_boxes.resize(n);
    m_group.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        m_boxes[i] = deviceBounds(m_parts[i], m).adjusted(-1.5, -1.5, 1.5, 1.5);
        m_group[i] = i;
    }
    // Union of every two whose boxes meet (each group named by its lowest member).
    auto root = [this](std::size_t i) {
        while (m_group[i] != i)
            i = m_group[i] = m_group[m_group[i]];
        return i;
    };
    std::size_t groups = n;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (m_boxes[i].intersects(m_boxes[j])) {
                const std::size_t a = root(i), b = root(j);
                if (a != b) {
                    m_group[std::max(a, b)] = std::min(a, b);
                    --groups;
                }
            }
    if (groups == 1) {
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
        QPainterPath together;
        together.setFillRule(m_whole.fillRule());
        for (std::size_t j = i; j < n; ++j)
            if (root(j) == i)
                together.addPath(m_parts[j]);
        p.drawPath(together);
    }
}

} // namespace swf
