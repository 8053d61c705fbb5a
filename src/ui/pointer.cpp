#include "ui/pointer.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include "ui/accessibility.h"
#include "ui/input.h"

namespace ui {

Pointer::Pointer() { qApp->installEventFilter(this); }

Pointer& Pointer::instance() {
    static Pointer* p = new Pointer;  // lives as long as the application's event filters
    return *p;
}

QPoint Pointer::pos() const { return m_known ? m_pos : QCursor::pos(); }

void Pointer::moveTo(QPoint global) {
    // Wayland lets no client move the pointer; there the position is the program's own until the next real move.
    static const bool canWarp = QGuiApplication::platformName() != QLatin1String("wayland");
    if (canWarp) QCursor::setPos(global);
    m_pos = global;
    m_known = true;
    if (QWidget* w = QApplication::widgetAt(global)) {
        sendMove(w, w->mapFromGlobal(global));
        // The keyboard walk puts the pointer on an item: a screen reader announces that item.
        setAccessibleFocus(w);
    }
}

bool Pointer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* e = static_cast<QMouseEvent*>(event);
        m_pos = e->globalPosition().toPoint();
        m_known = true;
        m_leftDown = e->buttons() & Qt::LeftButton;
        break;
    }
    default:
        break;
    }
    return false;
}

}  // namespace ui
