#pragma once
// ui::HintWindow: the title's hint balloon. A rounded balloon (radius 18) with an arrow pointing at the hinted
// control, its text right-aligned in glyph text (TolvaneTahoma 12 px), shown for 30 seconds. The direction
// follows the title's rule: a control whose left edge lies left of 400 − width/2 in its parent gets an
// up-right balloon when its name begins with "LabM" (the glossary terms), up-left otherwise; any other control
// gets up-left.

#include <QByteArray>
#include <QTimer>
#include <QWidget>

namespace ui {

enum class HintDirection { UpLeft, UpRight };

HintDirection hintDirection(const QString& controlName, int left, int width);

class HintWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMs = 30000;

    explicit HintWindow(QWidget* host);

    // Shows the glyph text under the control, pointing at it.
    void showFor(QWidget* control, const QByteArray& glyphText);
    void hideHint();
    const QByteArray& text() const { return m_text; }
    HintDirection direction() const { return m_direction; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QByteArray m_text;
    HintDirection m_direction = HintDirection::UpLeft;
    QTimer m_timer;
};

}  // namespace ui
