#pragma once
// readers::PagedLineView: a column of label rows showing a window of a list of strings, moved by step buttons
// that repeat while held (first after 500 ms, then every 50 ms), by a 92-pixel gauge that doubles as a scroll
// bar with a draggable thumb, by the wheel and by keys. The arithmetic is in free functions so it can be
// checked without widgets; the class only wires controls to it. The topic readers and the book's list panes
// and commentary pane all use it, each with its own rows and page rule.

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

#include "ui/gauge.h"
#include "ui/image_control.h"
#include "ui/text_label.h"
#include "ui/timer.h"

namespace readers {

inline constexpr int kGaugeHeight = 92;
inline constexpr int kFirstRepeatMs = 500;
inline constexpr int kRepeatMs = 50;

// How far a page step goes: `step` lines up while top >= upFrom, else 1; `step` lines down while
// top < count - downMargin, else 1. The reader's text pane steps 5 (up from 7, down margin 11).
struct PageRule {
    int step = 5;
    int upFrom = 7;
    int downMargin = 11;
};

// x rounded to the nearest integer, halves to even.
int nearest(double x);
// The largest top that still fills every row (0 when the list is shorter than the rows).
int maxTop(int count, int rows);
// The gauge's progress for a top: 100 at the start, 0 at the end; 100 when nothing scrolls.
int gaugeProgress(int top, int count, int rows);
// One page step from top; the top unchanged when it cannot move.
int pageUp(int top, const PageRule& rule);
int pageDown(int top, int count, int rows, const PageRule& rule);
// The thumb's position in bar pixels from the top (0 at the start of the list, 92 at its end).
int thumbPosition(int progress);
// A point of the bar within 4 pixels of the thumb.
bool onThumb(int y, int progress);
// A press at y lies above the thumb (pages up) rather than below it.
bool pressAbove(int y, int progress);
// Dragging the thumb to y: the progress it shows and the top that follows from it.
int dragProgress(int y);
int dragTop(int progress, int count, int rows);

class PagedLineView {
public:
    struct StepPair {
        QString upName, downName;  // e.g. "MatnScollUpLbl"; the pressed pictures and timers take their names
        QRect up, down;
        QString upTimer, downTimer;  // empty: the button's name with "Tmr" for "Lbl"
    };
    struct Spec {
        QString rowPrefix;        // "MatnLbl" -> MatnLbl1..
        std::vector<QRect> rows;  // in the parent's coordinates
        QString family = "TolvaneTahoma";
        int pixelSize = 16;
        Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
        std::vector<StepPair> steps;
        QString gaugeName;  // empty: no gauge
        QRect gauge;
        PageRule rule;
        bool hoverColour = false;  // list panes of the topic readers paint the row under the pointer blue
    };

    PagedLineView(QWidget* parent, const Spec& spec);

    // The source; the view keeps a copy.
    void setLines(std::vector<QByteArray> lines);
    const std::vector<QByteArray>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    int rows() const { return static_cast<int>(m_rows.size()); }
    int top() const { return m_top; }
    // Any top (a search hit may put the last lines at the top, leaving lower rows empty).
    void setTop(int top);
    // The caption that is painted red wherever it shows.
    void setSelected(const QByteArray& caption) { m_selected = caption; }
    const QByteArray& selected() const { return m_selected; }

    ui::TextLabel* row(int k) const { return m_rows[static_cast<std::size_t>(k - 1)]; }  // 1-based
    ui::Gauge* gauge() const { return m_gauge; }
    ui::Control* scrollLabel() const { return m_scroll; }

    void show();     // redraw the rows from top
    void percent();  // set the gauge from top
    bool lineDown();
    bool lineUp();
    void pageStepUp();
    void pageStepDown();
    // Home and End of a text pane: the first window, the last full window (0 when the lines fit).
    void home();
    void end();
    // The rows with their plain colour, then the chosen caption red.
    void paintRows();
    // Pressed pictures hidden and timers stopped.
    void stopAll();

    // The entry shown on a row is the caption and the row's tag by default; a pane may split it differently.
    std::function<void(const QByteArray& entry, int rowNumber, QByteArray& caption, int& tag)> rowFor;
    std::function<QColor()> plainColour = [] { return QColor(Qt::black); };
    std::function<void()> onHoverReset;          // the screen's HideAllImages
    std::function<void(int rowNumber)> onRowMove;  // the pointer moved over a row
    std::function<void(int delta)> onTopMoved;     // top changed by delta through a step, page or drag
    std::function<void()> onLineStepReleased;      // a release of a line button (hides search highlights)
    std::function<bool()> ignoresMouse = [] { return false; };

    // Names of the timers for tests and drive scripts.
    ui::Timer* repeatTimer(const QString& buttonName) const;

private:
    struct Step {
        ui::ImageControl* button;
        ui::ImageControl* pressed;
        ui::Timer* timer;
        bool down;
    };
    void makeStep(QWidget* parent, const QString& name, const QRect& r, bool down, const QString& timer);
    void moveTo(int top);
    void barPress(int y);
    void barMove(int y, bool leftHeld);

    Spec m_spec;
    std::vector<QByteArray> m_lines;
    std::vector<ui::TextLabel*> m_rows;
    std::vector<Step> m_steps;
    ui::Gauge* m_gauge = nullptr;
    ui::ImageControl* m_scroll = nullptr;
    ui::Timer* m_pageUpTmr = nullptr;
    ui::Timer* m_pageDownTmr = nullptr;
    bool m_splitPointer = false;
    int m_top = 0;
    QByteArray m_selected;
};

}  // namespace readers
