#include "ui/hint_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QToolTip>
#include <QtMath>

#include "ui/glyph_text.h"

namespace ui {
namespace {

constexpr int kRadius = 18;
constexpr int kArrow = 12;
constexpr int kPad = 10;

QFont hintFont() { return titleFont(kTahomaGlyphs, 12); }

}  // namespace

HintDirection hintDirection(const QString& name, int left, int width) {
    if (left < 400 - width / 2) return name.startsWith("LabM") ? HintDirection::UpRight : HintDirection::UpLeft;
    return HintDirection::UpLeft;
}

HintWindow::HintWindow(QWidget* host) : QWidget(host) {
    setObjectName("FormHints");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HintWindow::hideHint);
}

void HintWindow::showFor(QWidget* control, const QByteArray& glyphText) {
    m_text = glyphText;
    m_direction = hintDirection(control->objectName(), control->x(), control->width());
    const QFontMetrics fm(hintFont());
    // The ink of the last (leftmost) letter and of the marks the font places on it may reach beyond the text's
    // advance on either side: the balloon holds the advance and the overhangs of the shaped outline.
    const QString text = glyphString(glyphText);
    QPainterPath outline;
    outline.addText(0, 0, hintFont(), text);
    const int advance = fm.horizontalAdvance(text);
    const QRectF ink = outline.boundingRect();
    const int textWidth = advance + qCeil(std::max(0.0, -ink.left())) + qCeil(std::max(0.0, ink.right() - advance)) + 2;
    const QSize box(textWidth + 2 * kPad, fm.height() + 2 * kPad);
    resize(box.width(), box.height() + kArrow);
    // The arrow's tip sits just under the control's centre; the balloon opens to the left or right of it.
    const QPoint tip = control->mapTo(parentWidget(), QPoint(control->width() / 2, control->height()));
    const int x = m_direction == HintDirection::UpLeft ? tip.x() - width() + 2 * kRadius : tip.x() - 2 * kRadius;
    move(std::clamp(x, 0, std::max(0, parentWidget()->width() - width())),
         std::clamp(tip.y(), 0, std::max(0, parentWidget()->height() - height())));
    show();
    raise();
    update();
    m_timer.start(kShowMs);
}

void HintWindow::hideHint() {
    m_timer.stop();
    hide();
}

void HintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, kArrow + 0.5, width() - 1.0, height() - kArrow - 1.0);
    QPainterPath path;
    path.addRoundedRect(body, kRadius, kRadius);
    const qreal ax = m_direction == HintDirection::UpLeft ? width() - 2.0 * kRadius : 2.0 * kRadius;
    QPainterPath arrow;
    arrow.moveTo(ax - kArrow / 2.0, kArrow + 1.0);
    arrow.lineTo(ax, 0.5);
    arrow.lineTo(ax + kArrow / 2.0, kArrow + 1.0);
    arrow.closeSubpath();
    path = path.united(arrow);
    const QPalette tip = QToolTip::palette();
    QColor back = tip.color(QPalette::ToolTipBase);
    back.setAlpha(255 * 80 / 100);  // transparency rate 20
    p.fillPath(path, back);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(path);
    p.setFont(hintFont());
    p.setPen(tip.color(QPalette::ToolTipText));
    p.drawText(body.adjusted(kPad - 1, 0, -kPad, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
               glyphString(m_text));
}

}  // namespace ui
