/*
 * Scrolls a content widget by moving it to a negative y inside a clipping viewport. Bar, wheel,
 * paging and reveal all go through setPosition(), which clamps the value and keeps m_position,
 * content and bar in step. setContent() must come first, since without content the maximum is 0.
 */
#include "menus/map_scroll_box.h"

#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include "menus/map_scrolling.h"

namespace menus {

MapScrollBox::MapScrollBox(QWidget* parent, const QString& name, const QRect& geometry, int wheelStep)
    : QWidget(parent), m_wheelStep(wheelStep) {
    setObjectName(name);
    setGeometry(geometry);
    setLayoutDirection(Qt::RightToLeft);
    setMouseTracking(true);
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->setObjectName(name + "VertScrollBar");
    m_bar->setGeometry(0, 0, barWidth, height());
    m_bar->setTracking(true);
    m_bar->installEventFilter(this);
    m_viewport = new QWidget(this);
    m_viewport->setObjectName(name + "Viewport");
    m_viewport->setGeometry(barWidth, 0, width() - barWidth, height());
    m_viewport->setMouseTracking(true);
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) { setPosition(v); });
}

void MapScrollBox::setContent(QWidget* content) {
    m_content = content;
    // setParent() hides a widget, hence the show() below.
    content->setParent(m_viewport);
    content->move(0, 0);
    content->show();
    m_bar->setRange(0, maximum());
    m_bar->setPageStep(m_viewport->height());
    m_bar->setSingleStep(m_wheelStep);
    setPosition(0);
}

int MapScrollBox::maximum() const {
    // Content shorter than the box gives 0, so it cannot scroll.
    return m_content ? std::max(0, m_content->height() - height()) : 0;
}

void MapScrollBox::setPosition(int position) {
    position = clampScroll(position, maximum());
    // Ends the loop with the bar, whose valueChanged calls back here.
    if (position == m_position && (!m_content || m_content->y() == -position))
        return;
    // Stored before setValue(), which signals at once; the nested call then finds nothing left to
    // do.
    m_position = position;
    if (m_content)
        m_content->move(0, -position);
    if (m_bar->value() != position)
        m_bar->setValue(position);
}

void MapScrollBox::reveal(const QRect& r) {
    // For a rectangle at top 1211, height 45, in a band of 494, the least scroll from 0 is 1256 −
    // 494 = 762.
    setPosition(revealPosition(m_position, r.top(), r.height(), m_viewport->height(), maximum()));
}

void MapScrollBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
}

void MapScrollBox::wheelEvent(QWheelEvent* e) {
    const int notches = e->angleDelta().y() / 120;
    if (notches != 0)
        wheel(notches);
    e->accept();
}

bool MapScrollBox::eventFilter(QObject* watched, QEvent* event) {
    // The bar's own wheel handling would move three lines a notch; the map moves its fixed step instead.
    if (watched == m_bar && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace menus
