#pragma once
// MenuKeys: the keyboard walk of a menu screen. Up and Down move KeyIndex over the items 1..N (the exit last,
// wrapping at both ends; Up on a fresh menu goes below 1 and selects nothing) and place the real pointer on
// the item's centre, so the keyboard produces the same hover as the mouse (SetCursorTitles). Enter runs the
// item's action only while the pointer still lies on item KeyIndex, edges included (EnterTitles). A mouse
// hover over an item sets KeyIndex too, through setIndex.

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

namespace app {

// KeyIndex after Down and after Up on a menu of n items.
int nextKeyIndex(int keyIndex, int n);
int previousKeyIndex(int keyIndex, int n);
// Whether p lies on r with its far edges included (left <= x <= left + width, top <= y <= top + height).
bool coversWithEdges(const QRect& r, QPoint p);

class MenuKeys {
  public:
    struct Items {
        int count = 0;
        // Item k's bounds relative to the screen as they are now; a null rectangle when it has none.
        std::function<QRect(int)> rect;
        // Item k's click.
        std::function<void(int)> act;
        // The background's hover reset (BackImgMouseMove).
        std::function<void()> reset;
        // Runs before the pointer moves onto item k (the map lights the box and scrolls it into view first).
        std::function<void(int)> prepare = {};
    };

    MenuKeys(QWidget& screen, Items items);

    int index() const { return m_index; }
    void setIndex(int keyIndex) { m_index = keyIndex; }

    // Up, Down and Enter; true (and the key consumed) when it was one of them.
    bool keyDown(int& key);
    void SetCursorTitles();
    void EnterTitles();

  private:
    QPoint screenOrigin() const;

    QWidget& m_screen;
    Items m_items;
    int m_index = 0;
};

} // namespace app
