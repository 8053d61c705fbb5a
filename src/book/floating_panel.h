#pragma once
// book::FloatingPanel: what the reader's six floating panels share — the background picture (loaded at every
// show of the screen), the close button with its hover picture, dragging by the background (free while the
// button is held, clamped inside the screen on release), and for the panels with a query box the blinking
// carets and the end-of-search picture that, while it shows, makes the panel's lists ignore the mouse.

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

#include "ui/image_control.h"
#include "ui/panel.h"
#include "ui/timer.h"

namespace book {

class FloatingPanel {
public:
    struct Spec {
        QString name;        // "List3Pnl"
        QRect rect;          // on the screen
        QString picture;     // "S129"
        QRect exit;          // close button, in the panel
        QRect endSearch;     // holder of the end-of-search picture; empty for none
        std::vector<QRect> carets;  // one-pixel caret panels (named by the caller through caretNames)
        std::vector<QString> caretNames;
    };

    FloatingPanel(QWidget* screen, const Spec& spec);

    ui::Panel* panel() const { return m_panel; }
    bool isVisible() const { return !m_panel->isHidden(); }
    void loadPicture(const QImage& picture);

    // The end-of-search picture; while it shows the panel's lists ignore the mouse.
    bool endSearchShowing() const { return m_endPnl && !m_endPnl->isHidden(); }
    void showEndSearch(const QImage& picture);
    void hideEndSearch();

    ui::Panel* caret(int k) const { return m_carets[static_cast<std::size_t>(k)]; }
    ui::Timer* caretTimer() const { return m_caretTmr; }
    ui::ImageControl* exitImg() const { return m_exitImg; }
    // Hover pictures of the panel put back (the close button's, and what onHideImages adds).
    void hideImages();

    // Clamps a rectangle of the panel's size into the screen.
    static QPoint clampToScreen(QPoint wanted, QSize size, QSize screen);

    std::function<void()> onClose;          // the panel's close action (the screen's)
    std::function<void()> onBackgroundMove; // pointer over the background: WheelTarget 0 and the like
    std::function<void()> onBackgroundClick;
    std::function<void()> onCaretTick;      // default: blink every caret
    std::function<void()> onHideImages;
    std::function<bool()> beforeExit;       // the close button: false keeps the panel open
    std::function<void()> onEndSearchHidden;  // the end-of-search picture was dismissed

private:
    QString m_pictureName;
    ui::Panel* m_panel;
    ui::ImageControl* m_exitLbl;
    ui::ImageControl* m_exitImg;
    ui::Panel* m_endPnl = nullptr;
    ui::ImageControl* m_endImg = nullptr;
    std::vector<ui::Panel*> m_carets;
    ui::Timer* m_caretTmr;
    bool m_dragging = false;
    QPoint m_grabGlobal, m_grabPos;
};

}  // namespace book
