/*
 * Sets up a fixed-size child of the stack's host, hidden until shown, and runs its closing
 * handlers before the stack gives control back to the opener.
 */
#include "ui/screen.h"

#include "ui/error_report.h"
#include "ui/screen_stack.h"

namespace ui {

Screen::Screen(ScreenStack& stack, int tag, const QString& className, QSize size)
    : QWidget(stack.host()), m_stack(stack), m_tag(tag), m_className(className) {
    setObjectName(className);
    setFixedSize(size);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

bool Screen::isOnTop() const { return m_stack.top() == this; }

void Screen::Close() {
    // A covered screen, or one already off the stack, runs no closing handlers.
    if (!isOnTop()) return;
    guarded([this] { FormClose(); });
    guarded([this] { CloseDone(); });
    m_stack.leave(this);
}

void Screen::Repaint() {
    FormPaint();
    update();
}

}  // namespace ui
