#pragma once
// MapScrollBox: the map's scrolling container (ScrollBox1). Right to left, as the title's layout is: the
// vertical scroll bar stands at the left edge and the content starts right of it; there is no horizontal bar,
// so what is wider than the visible band is cut at the right. White behind the content, no border. The bar
// scrolls while it is dragged; the wheel over the box or its bar moves 20 pixels a notch. Positions stay
// within 0 to content height minus the box's height.

#include <QScrollBar>
#include <QWidget>

namespace menus {

class MapScrollBox final : public QWidget {
    Q_OBJECT
  public:
    MapScrollBox(QWidget* parent, const QString& name, const QRect& geometry, int wheelStep);

    // Takes the content (its size fixed) into the visible band at the top left.
    void setContent(QWidget* content);
    QWidget* viewport() const { return m_viewport; }

    int position() const { return m_position; }
    int maximum() const;
    void setPosition(int position);
    void scrollBy(int delta) { setPosition(m_position + delta); }
    // Notches away from the user (positive) scroll up.
    void wheel(int notches) { scrollBy(-notches * m_wheelStep); }
    // Scrolls the least that shows the rectangle (content coordinates) wholly.
    void reveal(const QRect& inContent);

  protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QScrollBar* m_bar;
    QWidget* m_viewport;
    QWidget* m_content = nullptr;
    int m_position = 0;
    int m_wheelStep;
};

} // namespace menus
