/*
 * Delays a step until just after a widget's first paint, with an event filter that is the widget's
 * child and queues the step on the event loop.
 */
#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>

namespace ui {
namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> step) : QObject(widget), m_step(std::move(step)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_step) {
            watched->removeEventFilter(this);
            // Queued: the widget's children are drawn in the same pass, after this event.
            QTimer::singleShot(0, this, [this] {
                // Moved to a local first, because the step may delete the widget, and this watch
                // with it, while running.
                const std::function<void()> step = std::move(m_step);
                deleteLater();
                step();
            });
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

}  // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> step) { new FirstPaintWatch(widget, std::move(step)); }

}  // namespace ui
