#pragma once
// The title's controls as the desktop's accessibility layer (AT-SPI on Linux, through Qt's bridge) sees them,
// so a screen reader can read and work every screen.
//
// - A text label is static text whose name is its caption as Unicode in reading order (marks kept); a label
//   that takes clicks is a button, or a list item when it is one of a numbered row of labels (ListLbl1..),
//   and a red row is the selected one.
// - An image control that takes clicks is a button; its name is the one a captions table gave the control
//   (what its picture says), else the meaning of its control name ("PreviousDoaaLbl": "Previous
//   supplication"). Image controls that only show a picture are left out.
// - A list box is a list of its rows; a gauge is a progress bar; a hint balloon is a tool tip with its text.
// - Screens and panels are panes whose children come in reading order: from the top down, and right to left
//   along a line, as the title's Arabic reads; of the screens, the one on top comes first, and of a screen's
//   parts its panels of controls (the floating panels the user opened).
// - The keyboard walk of the menus and bars (which moves the pointer onto an item) gives that item the
//   accessible focus, so a screen reader announces it.
// Nothing here runs until an assistive technology asks (Qt creates the interfaces on demand).

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Installs the factory that gives the toolkit's controls their interfaces (once per process).
void installAccessibility();

// The control the keyboard walk moved to; it holds the accessible focus until another takes it.
void setAccessibleFocus(QWidget* control);
QWidget* accessibleFocus();

// Makes a control a radio button or a check box whose state the screen keeps in a picture: `checked` tells
// whether it is chosen now (the spec's option marks live in what the pictures show).
enum class Choice { Radio, Check };
void setAccessibleChoice(QWidget* control, Choice kind, std::function<bool()> checked);
// Leaves a control out of what screen readers see (a second click area of a control they already have).
void leaveOutOfAccessibility(QWidget* control);

// A control name in words, for a control without a caption.
QString controlMeaning(const QString& controlName);

// Gives controls their accessible names from a captions table: UTF-8 lines "ScreenClass<TAB>Control<TAB>
// name<TAB>description" ('#' lines are comments); the screens are found by their class (objectName).
// Returns how many controls were named.
int applyCaptions(const QList<QWidget*>& screens, const QByteArray& table);

} // namespace ui
