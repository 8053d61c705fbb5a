/*
 * Builds a movable print panel on a title screen and prints what the owner's input function
 * supplies. The constructor creates the controls and ties them to the click methods.
 * GoPrintLblClick measures the page, lays out the lines, and prints from the dialog's callback.
 * The set-up button and the print button work on the same printer object, so settings made through
 * one reach the other.
 */
#include "readers/title_print_panel.h"

#include <QPrinter>

#include "app/options_form.h"
#include "app/title_screen.h"
#include "readers/layout/title_panels_layout.h"
#include "readers/panel_looks.h"
#include "readers/print_output.h"
#include "ui/error_report.h"

namespace readers {

namespace P = layout::TitlePanels;

TitlePrintPanel::TitlePrintPanel(app::TitleScreen& screen, const QRect& where, std::function<TitlePrintInput()> input,
                                 const PrintGeometry& geometry)
    : m_screen(screen), m_input(std::move(input)), m_geometry(geometry) {
    PrintPnl = new ui::Panel(&screen, "PrintPnl", where);
    // The drag needs the finished panel; the three mouse handlers below feed it, and close()
    // cancels it.
    m_drag = PanelDrag(PrintPnl);
    PrintPnl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) { m_drag.press(a); };
    PrintPnl->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) { m_drag.release(a); };
    PrintPnl->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
        m_drag.move(a);
        // A move that reaches the panel itself is not over a button, so the button looks are
        // cleared here.
        hideImages();
        if (onBackgroundMove) onBackgroundMove();
    };
    PrintPnl->hide();

    // The label and its dot choose the same option. The dot alone is returned, because its picture
    // is what marks the choice.
    auto option = [this](const char* lbl, const char* img, const QRect& lr, const QRect& ir, int tag) {
        auto* label = new ui::ImageControl(PrintPnl, lbl, lr);
        label->onClick = [this, tag](ui::Control&) { PrintThisTitleLblClick(tag); };
        auto* dot = new ui::ImageControl(PrintPnl, img, ir);
        dot->onClick = [this, tag](ui::Control&) { PrintThisTitleLblClick(tag); };
        return dot;
    };
    PrintThisTitleImg = option("PrintThisTitleLbl", "PrintThisTitleImg", P::PrintThisTitleLbl, P::PrintThisTitleImg, 1);
    PrintAllTitlesImg = option("PrintAllTitlesLbl", "PrintAllTitlesImg", P::PrintAllTitlesLbl, P::PrintAllTitlesImg, 2);

    // Each button is one control that takes the pointer and shows its looks.
    auto button = [this](const char* name, const QRect& r, int frame, std::function<void()> act) {
        auto* b = new ui::ImageControl(PrintPnl, name, r);
        b->onMouseMove = [this, b, frame](ui::Control&, const ui::MouseArgs&) {
            // Drawn only on an empty button, so a move during a press does not replace the pressed
            // face.
            if (!b->hasPicture()) b->showFrame(m_buttons, frame);
        };
        b->onMouseDown = [this, b, frame](ui::Control&, const ui::MouseArgs& a) {
            // Each button has two neighbouring frames, normal and pressed: 4 and 5 for printing, 6
            // and 7 for the settings.
            if (a.button == Qt::LeftButton) b->showFrame(m_buttons, frame + 1);
        };
        b->onMouseUp = [this, b, frame](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) b->showFrame(m_buttons, frame);
        };
        b->onClick = [act](ui::Control&) { act(); };
        return b;
    };
    GoPrintImg = button("GoPrintLbl", P::GoPrintLbl, 4, [this] { GoPrintLblClick(); });
    ui::setMergedName(GoPrintImg, "GoPrintImg");
    PrintSettingImg = button("PrintSettingLbl", P::PrintSettingLbl, 6, [this] { PrintSettingLblClick(); });
    ui::setMergedName(PrintSettingImg, "PrintSettingImg");

    PrintExitImg = new ui::ImageControl(PrintPnl, "PrintExitLbl", P::PrintExitLbl);

    ui::setMergedName(PrintExitImg, "PrintExitImg");
    PrintExitImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        if (!PrintExitImg->hasPicture()) PrintExitImg->showOwn(closeButtonLight(PrintExitImg->size()));
    };
    PrintExitImg->onClick = [this](ui::Control&) { close(); };

    m_screen.fillStrip(m_buttons, "S019");
    PrintPnl->setPicture(m_screen.LoadPicture("S125"), "S125");
    // Marks the first option, so the panel never opens without a choice.
    PrintThisTitleLblClick(1);
}

// The reference must outlive the call, since GoPrintLblClick's callback keeps it; the fallback is
// static for that reason.
QPrinter& TitlePrintPanel::printer() const {
    if (m_screen.context().options) return m_screen.context().options->printer();
    static QPrinter fallback;  // a title without its options screen (never in the program)
    return fallback;
}

void TitlePrintPanel::open() {
    PrintPnl->show();
    PrintPnl->raise();
    PrintPnl->setFocus();
}

void TitlePrintPanel::close() {
    // Ends a drag in progress, so the hidden panel does not go on following the pointer.
    m_drag.cancel();
    PrintPnl->hide();
    hideImages();
}

// Both dots are cleared before one is shown, which keeps the options exclusive. Any tag other than
// 2 selects the first.
void TitlePrintPanel::PrintThisTitleLblClick(int tag) {
    const QImage dot = m_screen.LoadPicture("S007");
    PrintThisTitleImg->clear();
    PrintAllTitlesImg->clear();
    (tag == 2 ? PrintAllTitlesImg : PrintThisTitleImg)->showPicture(dot, "S007");
}

void TitlePrintPanel::hideImages() {
    GoPrintImg->clear();
    PrintSettingImg->clear();
    PrintExitImg->clear();
}

void TitlePrintPanel::PrintSettingLblClick() {
    ui::offerPdfFile(printer(), *m_screen.context().dialogs);
    // The callback does nothing because the dialog is given the shared printer itself and no step
    // follows it.
    m_screen.context().dialogs->printerSetup(&m_screen, printer(), [](bool) {});
}

void TitlePrintPanel::GoPrintLblClick() {
    QPrinter& p = printer();
    // The page is measured before the dialog, so its choices count from the next printout on. The printable
    // area is the page: every line stays where the printer can put ink.
    const QRect page = p.pageLayout().paintRectPixels(p.resolution());
    // The input is taken once, so the lines and the language flag belong to the same state of the
    // screen.
    const TitlePrintInput input = m_input();
    const PrintLayout layout =
        titlePrintLayout(titlePrintLines(input), page.height(), page.width(), input.english, m_geometry);
    ui::offerPdfFile(p, *m_screen.context().dialogs);
    // The layout is copied into the callback, so the pages stay as measured whenever the dialog
    // answers; the printer is held by reference so that the dialog's choices apply.
    m_screen.context().dialogs->print(&m_screen, p, [&p, layout](bool ok) {
        if (!ok) return;
        const QString error = printPages(layout.pages(), p);
        if (!error.isEmpty()) ui::reportError(error);
    });
}

}  // namespace readers
