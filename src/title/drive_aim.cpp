/*
 * Finds the point of a control at which a simulated pointer can reach it, or says why there is
 * none. aimAt rejects in turn a control on another screen, a hidden one and one clipped away, then
 * picks a point from what clippedRect and freePart leave, and last asks Qt which widget is hit
 * there. The rectangles and regions are in the coordinates of the screen, so they can be
 * intersected and subtracted directly.
 */
#include "title/drive_aim.h"

#include <QWidget>

#include "ui/screen.h"

namespace app {
namespace {

const QWidget* screenOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const ui::Screen*>(w)) return w;
    return nullptr;
}

bool takesPointer(const QWidget* w) { return !w->testAttribute(Qt::WA_TransparentForMouseEvents); }

bool isWithin(const QWidget* w, const QWidget* ancestor) {
    for (; w; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

QRect rectOn(const QWidget* screen, const QWidget* w) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); }

// The rectangle of the control that its parents do not clip away, on the screen.
QRect clippedRect(const QWidget* screen, const QWidget* control) {
    QRect r = rectOn(screen, control);
    for (const QWidget* a = control->parentWidget(); a && a != screen; a = a->parentWidget()) r &= rectOn(screen, a);
    return r & screen->rect();
}

// The pointer-taking control drawn topmost at this point of the screen (the screen itself when none).
const QWidget* under(const QWidget* screen, QPoint p) {
    const QWidget* w = screen->childAt(p);
    return w ? w : screen;
}

}  // namespace

QString nameOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) return w->objectName();
    return QStringLiteral("an unnamed control");
}

QRegion freePart(const QWidget* screen, const QWidget* control) {
    QRegion free(clippedRect(screen, control));
    // Whatever lies above the control, or above one of its parents, among the same parent's children.
    for (const QWidget* w = control; w && w != screen; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent) break;
        bool above = false;
        // Qt keeps siblings in drawing order, lowest first, so those listed after w lie above it.
        for (QObject* o : parent->children()) {
            if (o == w) {
                above = true;
                continue;
            }
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!above || !sibling || sibling->isWindow() || !sibling->isVisibleTo(screen) || !takesPointer(sibling))
                continue;
            // The sibling's whole rectangle can go: where the shared parent clips it, the control
            // is clipped as well.
            free -= rectOn(screen, sibling);
        }
    }
    return free;
}

Aim aimAt(const QWidget* top, const QWidget* control, std::optional<QPoint> local, bool buttonHeld) {
    Aim aim;
    const QWidget* screen = screenOf(control);
    if (!top || screen != top) {
        aim.error = "not on the top screen";
        return aim;
    }
    if (!control->isVisibleTo(screen) || !screen->isVisible()) {
        aim.error = "hidden";
        return aim;
    }
    const QRect clipped = clippedRect(screen, control);
    if (clipped.isEmpty()) {
        aim.error = "outside the screen";
        return aim;
    }
    const QRegion free = freePart(screen, control);
    QPoint p;
    if (local) {
        p = control->mapTo(screen, *local);
        if (!screen->rect().contains(p)) {
            aim.error = "outside the screen";
            return aim;
        }
        if (!buttonHeld && !clipped.contains(p)) {
            aim.error = QString("the point %1 %2 is not on %3").arg(local->x()).arg(local->y()).arg(nameOf(control));
            return aim;
        }
    } else if (free.isEmpty()) {
        // There is no free point; the centre is taken so that the hit test below can name what
        // covers it.
        p = clipped.center();
    } else if (free.contains(clipped.center())) {
        p = clipped.center();
    } else if (free.contains(free.boundingRect().center())) {
        p = free.boundingRect().center();
    } else {
        // With a hole in the middle neither centre is free. A 100x100 control under a centred
        // 60x60 sibling leaves strips of 100x20 above and below and 20x60 at the sides; the upper
        // strip wins and gives 49,9.
        QRect largest;
        for (const QRect& r : free)
            if (r.width() * r.height() > largest.width() * largest.height()) largest = r;
        p = largest.center();
    }
    // A held button belongs to the control that took the press: what lies at the point does not matter.
    if (!buttonHeld && takesPointer(control)) {
        // Hitting a child of the control counts as hitting the control. A control that lets the
        // pointer through is not tested, as it could not be the widget hit.
        const QWidget* hit = under(screen, p);
        if (!isWithin(hit, control)) {
            aim.error = "covered by " + nameOf(hit);
            return aim;
        }
    }
    aim.ok = true;
    aim.onScreen = p;
    return aim;
}

}  // namespace app
