/*
 * Builds a hidden panel with its close button, carets and optional end-of-search holder, and
 * routes their mouse events to callbacks that the owner may set later. Each callback is tested
 * when its event comes, so an unset one is skipped. A mouse move over the background is either a
 * step of a drag or a sign that the pointer has left the controls, which clears their hover
 * pictures.
 */
#include "book/floating_panel.h"

#include <QPainter>

#include <algorithm>

#include "ui/pointer.h"

namespace book {

namespace {

// The close button's hover look: a light cross on a dark square.
QImage exitHover(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(150, 30, 30));
    QPainter p(&img);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(3, 3, size.width() - 4, size.height() - 4);
    p.drawLine(size.width() - 4, 3, 3, size.height() - 4);
    return img;
}

// Cuts exactly three characters, so a panel name has to end in a three-letter suffix such as Pnl.
QString withSuffix(const QString& panelName, const QString& what) {
    return panelName.left(panelName.size() - 3) + what;  // "List3Pnl" -> "List3" + what
}

}  // namespace

// A panel 300 wide on a screen 800 wide may start between 0 and 500: 620 becomes 500 and -40
// becomes 0. The inner max keeps the upper bound from falling below 0, which std::clamp does not
// allow; a panel larger than the screen is put at 0.
QPoint FloatingPanel::clampToScreen(QPoint wanted, QSize size, QSize screen) {
    return {std::clamp(wanted.x(), 0, std::max(0, screen.width() - size.width())),
            std::clamp(wanted.y(), 0, std::max(0, screen.height() - size.height()))};
}

FloatingPanel::FloatingPanel(QWidget* screen, const Spec& spec) {
    m_pictureName = spec.picture;
    m_panel = new ui::Panel(screen, spec.name, spec.rect);
    m_panel->setColor(QColor(226, 218, 196));
    m_panel->hide();
    m_panel->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton) return;
        m_dragging = true;
        m_grabGlobal = ui::Pointer::instance().pos();
        m_grabPos = m_panel->pos();
    };
    m_panel->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
        if (m_dragging && (a.buttons & Qt::LeftButton)) {
            // Reckoned from the grab point in global coordinates, because the panel itself moves
            // under the pointer. Grabbed at (300,200) while standing at (100,50), it goes to
            // (120,40) when the pointer reaches (320,190).
            m_panel->move(m_grabPos + ui::Pointer::instance().pos() - m_grabGlobal);
            return;
        }
        hideImages();
        if (onBackgroundMove) onBackgroundMove();
    };
    m_panel->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton || !m_dragging) return;
        m_dragging = false;
        if (QWidget* parent = m_panel->parentWidget())
            m_panel->move(clampToScreen(m_panel->pos(), m_panel->size(), parent->size()));
    };
    m_panel->onClick = [this](ui::Control&) {
        if (onBackgroundClick) onBackgroundClick();
    };

    m_exitLbl = new ui::ImageControl(m_panel, withSuffix(spec.name, "ExitLbl"), spec.exit);
    m_exitImg = new ui::ImageControl(m_panel, withSuffix(spec.name, "ExitImg"), spec.exit);
    // The picture lies over the label, so it must let the mouse through for the label to get moves
    // and clicks.
    m_exitImg->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_exitLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        // The cross is drawn only when none is showing, not at every mouse move.
        if (!m_exitImg->hasPicture()) m_exitImg->showOwn(exitHover(m_exitImg->size()));
    };
    m_exitLbl->onClick = [this](ui::Control&) {
        if (beforeExit && !beforeExit()) return;
        m_panel->hide();
        m_caretTmr->stop();
        // Runs last, so the owner's handler already finds the panel hidden and the caret timer
        // stopped.
        if (onClose) onClose();
    };

    for (std::size_t k = 0; k < spec.carets.size(); ++k) {
        // caretNames needs an entry for each caret rectangle.
        auto* c = new ui::Panel(m_panel, spec.caretNames[k], spec.carets[k]);
        c->setColor(Qt::black);
        c->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_carets.push_back(c);
    }
    m_caretTmr = new ui::Timer(m_panel, withSuffix(spec.name, "CursorTmr"), 600, [this] {
        if (onCaretTick) {
            onCaretTick();
            return;
        }
        // isHidden reads the caret's own flag, whereas isVisible would also depend on its parents.
        for (ui::Panel* c : m_carets) c->setVisible(c->isHidden());
    });

    // With a null rectangle m_endPnl stays null, endSearchShowing stays false and showEndSearch
    // does nothing.
    if (!spec.endSearch.isNull()) {
        m_endPnl = new ui::Panel(m_panel, withSuffix(spec.name, "EndSearchPnl"), spec.endSearch);
        m_endImg = new ui::ImageControl(m_endPnl, withSuffix(spec.name, "EndSearchImg"), QRect(1, 1, 200, 50));
        m_endImg->onClick = [this](ui::Control&) { hideEndSearch(); };
        m_endPnl->onClick = [this](ui::Control&) { hideEndSearch(); };
        m_endPnl->hide();
    }
}

void FloatingPanel::loadPicture(const QImage& picture) { m_panel->setPicture(picture, m_pictureName); }

void FloatingPanel::showEndSearch(const QImage& picture) {
    if (!m_endPnl) return;
    m_endImg->showPicture(picture, "S126");
    m_endPnl->show();
    m_endPnl->raise();
}

void FloatingPanel::hideEndSearch() {
    // Keeps onEndSearchHidden from running when there was no picture to dismiss.
    if (!endSearchShowing()) return;
    m_endPnl->hide();
    if (onEndSearchHidden) onEndSearchHidden();
}

void FloatingPanel::hideImages() {
    m_exitImg->clear();
    if (onHideImages) onHideImages();
}

}  // namespace book
