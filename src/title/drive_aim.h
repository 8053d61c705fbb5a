#pragma once
// Aiming a scenario's pointer command the way a person's hand would: at a point of a control that can be seen on
// the top screen. A control that is hidden, on a screen below the top one, outside the screen or covered by
// another control at that point is not aimed at: the answer says why, and nothing is delivered.
//
// The point is the given one (in the control's own coordinates) or else the centre of the part of the control
// that no other pointer-taking control lies over (its own children excepted: they are part of it). While a
// button is held the pointer belongs to the control that took the press, so a held drag may aim beyond the
// control and over what covers it.

#include <QPoint>
#include <QRegion>
#include <QString>

#include <optional>

class QWidget;

namespace app {

struct Aim {
    bool ok = false;
    QPoint onScreen;  // in the top screen's coordinates
    QString error;    // "hidden", "not on the top screen", "covered by NAME", …
};

// `top` is the top screen; `control` any widget of any screen.
Aim aimAt(const QWidget* top, const QWidget* control, std::optional<QPoint> local, bool buttonHeld);

// The part of the control that pointer-taking controls above it leave free, in the top screen's coordinates.
QRegion freePart(const QWidget* screen, const QWidget* control);

// The name a person would give the control at this point: its own or its nearest named parent's.
QString nameOf(const QWidget* w);

}  // namespace app
