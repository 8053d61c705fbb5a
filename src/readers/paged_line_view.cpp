/*
 * Shows a window of rows onto a longer list of lines and scrolls it by line, by page or by
 * dragging a gauge. The free functions do the arithmetic between the top line, the gauge's
 * progress and the pointer's y; the class wires them to labels, buttons and repeat timers. m_top,
 * the index of the first line shown, is the shared state: the scrolling methods change it through
 * moveTo, then redraw with show and, except during a drag, set the gauge with percent.
 */
#include "readers/paged_line_view.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "ui/glyph_text.h"
#include "ui/pointer.h"

namespace readers {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

int maxTop(int count, int rows) { return std::max(0, count - rows); }

// Progress runs backwards, 100 at the top and 0 at the end. With 16 lines in 6 rows, top 5 gives
// 100 - 100 * 5 / 10 = 50. A list that fits returns early, which also avoids dividing by zero.
int gaugeProgress(int top, int count, int rows) {
    if (count <= rows) return 100;
    return std::clamp(nearest(100.0 - 100.0 * top / (count - rows)), 0, 100);
}

// Moves a full step from upFrom onwards and one line below it. With step 6 and upFrom 6, top 8
// goes to 2 but top 4 goes to 3.
int pageUp(int top, const PageRule& rule) {
    if (top <= 0) return top;
    return std::max(0, top - (top >= rule.upFrom ? rule.step : 1));
}

// Near the end the step shrinks to one line. With 20 lines, 6 rows, step 6 and downMargin 12, top
// 7 goes to 13 but top 8 goes to 9; the last top is 14.
int pageDown(int top, int count, int rows, const PageRule& rule) {
    if (top >= count - rows) return top;
    return std::min(maxTop(count, rows), top + (top < count - rule.downMargin ? rule.step : 1));
}

int thumbPosition(int progress) { return kGaugeHeight - nearest(progress / 100.0 * kGaugeHeight); }

// Both limits are exclusive, so the thumb takes in its centre and four pixels on either side.
bool onThumb(int y, int progress) {
    const int t = thumbPosition(progress);
    return t - 5 < y && y < t + 5;
}

bool pressAbove(int y, int progress) { return nearest(static_cast<double>(y) / kGaugeHeight * 100.0) < 100 - progress; }

// The clamp matters when a drag leaves the bar and y falls outside it.
int dragProgress(int y) { return std::clamp(100 - nearest(static_cast<double>(y) / kGaugeHeight * 100.0), 0, 100); }

// With 26 lines in 6 rows, progress 25 gives 20 * 75 / 100 = top 15.
int dragTop(int progress, int count, int rows) {
    return nearest(static_cast<double>(std::max(0, count - rows)) * (100 - progress) / 100.0);
}

namespace {

// The pressed look of a step button: a dark face with a light arrow pointing the way it moves.
QImage pressedLook(QSize size, bool down) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(20, 52, 84));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    const int w = size.width(), h = size.height();
    // Half the arrow's width and height, at least 2 so that it stays visible on tiny buttons. A
    // 20x20 face gets 6 and 5.
    const int mx = w / 2, dx = std::max(2, w / 3), dy = std::max(2, h / 4);
    QPolygon tri;
    if (down) tri << QPoint(mx - dx, h / 2 - dy) << QPoint(mx + dx, h / 2 - dy) << QPoint(mx, h / 2 + dy);
    else tri << QPoint(mx - dx, h / 2 + dy) << QPoint(mx + dx, h / 2 + dy) << QPoint(mx, h / 2 - dy);
    p.drawPolygon(tri);
    return img;
}

// A name without the suffix gets the new one appended, so the result still differs from the name
// it came from.
QString replaceSuffix(const QString& name, const QString& from, const QString& to) {
    return name.endsWith(from) ? name.left(name.size() - from.size()) + to : name + to;
}

}  // namespace

PagedLineView::PagedLineView(QWidget* parent, const Spec& spec) : m_spec(spec) {
    for (std::size_t k = 0; k < spec.rows.size(); ++k) {
        auto* l = new ui::TextLabel(parent, spec.rowPrefix + QString::number(k + 1), spec.rows[k], spec.family,
                                    spec.pixelSize);
        l->setAlignment(spec.alignment);
        l->setTag(static_cast<int>(k + 1));
        const int rowNumber = static_cast<int>(k + 1);
        // The reset runs first so that it cannot wipe the hover colour set below. A row holding
        // the selected caption turns red instead of blue.
        l->onMouseMove = [this, rowNumber, l](ui::Control&, const ui::MouseArgs&) {
            if (onHoverReset) onHoverReset();
            if (onRowMove) onRowMove(rowNumber);
            if (m_spec.hoverColour) {
                l->setColor(Qt::blue);
                if (!m_selected.isEmpty() && l->caption() == m_selected) l->setColor(Qt::red);
            }
        };
        m_rows.push_back(l);
    }
    for (const StepPair& s : spec.steps) {
        makeStep(parent, s.upName, s.up, false, s.upTimer);
        makeStep(parent, s.downName, s.down, true, s.downTimer);
    }
    if (!spec.gaugeName.isEmpty()) {
        m_gauge = new ui::Gauge(parent, spec.gaugeName, spec.gauge);
        m_gauge->setColors(Qt::white, QColor(52, 112, 171));
        m_gauge->setProgress(100);
        const QString scrollName = replaceSuffix(spec.gaugeName, "Gauge", "ScrollLbl");
        m_scroll = new ui::ImageControl(parent, scrollName, spec.gauge);
        m_scroll->raise();
        // Drops the five letters of "Gauge", so the gauge name must end in them; "MatnGauge" gives
        // "Matn".
        const QString base = spec.gaugeName.left(spec.gaugeName.size() - 5);
        // The first wait is kFirstRepeatMs; each tick then sets kRepeatMs for the following ones.
        // Paging moves the thumb, so the drag state is dropped until barMove tests the pointer
        // again.
        m_pageUpTmr = new ui::Timer(parent, base + "ScrollUpTmr", kFirstRepeatMs, [this] {
            m_pageUpTmr->setInterval(kRepeatMs);
            pageStepUp();
            m_splitPointer = false;
            m_scroll->unsetCursor();
        });
        m_pageDownTmr = new ui::Timer(parent, base + "ScrollDownTmr", kFirstRepeatMs, [this] {
            m_pageDownTmr->setInterval(kRepeatMs);
            pageStepDown();
            m_splitPointer = false;
            m_scroll->unsetCursor();
        });
        m_scroll->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
            if (a.button != Qt::LeftButton || ignoresMouse()) return;
            if (onLineStepReleased) onLineStepReleased();
            barPress(a.pos.y());
        };
        m_scroll->onMouseUp = [this](ui::Control&, const ui::MouseArgs&) {
            m_pageUpTmr->stop();
            m_pageDownTmr->stop();
        };
        m_scroll->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
            if (onHoverReset) onHoverReset();
            if (onRowMove) onRowMove(0);
            if (ignoresMouse()) return;
            barMove(a.pos.y(), (a.buttons & Qt::LeftButton) != 0);
        };
    }
}

void PagedLineView::makeStep(QWidget* parent, const QString& name, const QRect& r, bool down, const QString& timer) {
    Step s;
    s.down = down;
    s.button = new ui::ImageControl(parent, name, r);
    s.pressed = new ui::ImageControl(parent, replaceSuffix(name, "Lbl", "Img"), r);
    // The pressed picture lies over the button and must let the mouse through, or the release
    // would not reach the button.
    s.pressed->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    s.pressed->raise();
    s.timer = new ui::Timer(parent, timer.isEmpty() ? replaceSuffix(name, "Lbl", "Tmr") : timer, kFirstRepeatMs);
    // The handlers keep an index, not a pointer, because m_steps may move its elements as it
    // grows.
    const std::size_t index = m_steps.size();
    s.timer->setHandler([this, index] {
        Step& st = m_steps[index];
        st.timer->setInterval(kRepeatMs);
        if (st.down) lineDown();
        else lineUp();
    });
    s.button->onMouseDown = [this, index](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton || ignoresMouse()) return;
        Step& st = m_steps[index];
        st.pressed->showOwn(pressedLook(st.pressed->size(), st.down));
        st.timer->setInterval(kFirstRepeatMs);
        st.timer->start();
    };
    s.button->onMouseUp = [this, index](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton || ignoresMouse()) return;
        Step& st = m_steps[index];
        st.pressed->clear();
        st.timer->stop();
        // The line step comes on release, so a short click moves one line even if the timer never
        // fired.
        if (st.down) lineDown();
        else lineUp();
        if (onLineStepReleased) onLineStepReleased();
    };
    s.button->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        if (onHoverReset) onHoverReset();
        if (onRowMove) onRowMove(0);
    };
    m_steps.push_back(s);
}

ui::Timer* PagedLineView::repeatTimer(const QString& buttonName) const {
    for (const Step& s : m_steps)
        if (s.button->objectName() == buttonName) return s.timer;
    return nullptr;
}

// Changes neither m_top nor the rows on screen; show and percent must follow.
void PagedLineView::setLines(std::vector<QByteArray> lines) { m_lines = std::move(lines); }

// Only the lower end is limited; a top past the last line makes show leave the rows blank.
void PagedLineView::setTop(int top) { m_top = std::max(0, top); }

void PagedLineView::paintRows() {
    const QColor plain = plainColour();
    for (ui::TextLabel* l : m_rows) l->setColor(!m_selected.isEmpty() && l->caption() == m_selected ? QColor(Qt::red) : plain);
}

// Rows are blanked first because the loop stops at the last line. rowFor may replace the caption
// and tag, and the selection is compared with the final caption.
void PagedLineView::show() {
    const QColor plain = plainColour();
    for (ui::TextLabel* l : m_rows) {
        l->setColor(plain);
        l->setCaption({});
    }
    for (int k = 0; k < rows(); ++k) {
        const int i = m_top + k;
        if (i >= count()) break;
        QByteArray caption = m_lines[static_cast<std::size_t>(i)];
        int tag = k + 1;
        if (rowFor) rowFor(m_lines[static_cast<std::size_t>(i)], k + 1, caption, tag);
        ui::TextLabel* l = m_rows[static_cast<std::size_t>(k)];
        l->setCaption(caption);
        l->setTag(tag);
        if (!m_selected.isEmpty() && caption == m_selected) l->setColor(Qt::red);
    }
}

void PagedLineView::percent() {
    if (m_gauge) m_gauge->setProgress(gaugeProgress(m_top, count(), rows()));
}

// m_top is stored before the callback, which therefore sees the new top. The caller must pass a
// top within range.
void PagedLineView::moveTo(int top) {
    const int delta = top - m_top;
    m_top = top;
    if (delta != 0 && onTopMoved) onTopMoved(delta);
}

bool PagedLineView::lineDown() {
    if (m_top >= count() - rows()) return false;
    moveTo(m_top + 1);
    show();
    percent();
    return true;
}

bool PagedLineView::lineUp() {
    if (m_top <= 0) return false;
    moveTo(m_top - 1);
    show();
    percent();
    return true;
}

void PagedLineView::pageStepUp() {
    if (m_top > 0) {
        moveTo(pageUp(m_top, m_spec.rule));
        show();
    }
    // Runs even when nothing moved, so a gauge left between lines by a drag snaps to the real top.
    percent();
}

void PagedLineView::pageStepDown() {
    if (m_top < count() - rows()) {
        moveTo(pageDown(m_top, count(), rows(), m_spec.rule));
        show();
    }
    percent();
}

void PagedLineView::home() {
    moveTo(0);
    show();
    percent();
}

void PagedLineView::end() {
    moveTo(maxTop(count(), rows()));
    show();
    percent();
}

void PagedLineView::barPress(int y) {
    if (count() <= rows() || !m_gauge) return;
    const int progress = m_gauge->progress();
    // A press on the thumb does not page; it may be the start of a drag.
    if (onThumb(y, progress)) return;
    if (pressAbove(y, progress)) {
        pageStepUp();
        m_pageUpTmr->setInterval(kFirstRepeatMs);
        m_pageUpTmr->start();
    } else {
        pageStepDown();
        m_pageDownTmr->setInterval(kFirstRepeatMs);
        m_pageDownTmr->start();
    }
}

// A drag goes on only if the previous move left the pointer on the thumb. The gauge takes the
// pointer's own progress rather than percent's: with 9 lines in 6 rows percent knows only 100, 67,
// 33 and 0, and the thumb would jump away from the pointer.
void PagedLineView::barMove(int y, bool leftHeld) {
    const bool scrolls = count() > rows();
    if (leftHeld && scrolls && m_splitPointer) {
        const int progress = dragProgress(y);
        m_gauge->setProgress(progress);
        moveTo(dragTop(progress, count(), rows()));
        show();
    }
    m_splitPointer = scrolls && onThumb(y, m_gauge->progress());
    if (m_splitPointer) m_scroll->setCursor(Qt::SplitVCursor);
    else m_scroll->unsetCursor();
}

// Ends held buttons without a final line step or callback. The page timers exist only when there
// is a gauge.
void PagedLineView::stopAll() {
    for (Step& s : m_steps) {
        s.pressed->clear();
        s.timer->stop();
    }
    if (m_pageUpTmr) m_pageUpTmr->stop();
    if (m_pageDownTmr) m_pageDownTmr->stop();
}

}  // namespace readers
