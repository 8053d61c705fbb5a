/*
 * Runs a small panel on which the user picks a scope and saves titles as a text file. The two dots
 * are the only store of the scope: a click moves the picture and allTitles() reads it back.
 * GoSaveLblClick asks for a path, then gathers the input, builds the lines, encodes and writes
 * them. Button looks appear when the pointer moves over a button and go when it moves over the
 * background or the panel closes.
 */
#include "readers/title_save_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

#include "app/title_screen.h"
#include "readers/layout/title_panels_layout.h"
#include "readers/panel_looks.h"
#include "readers/text_export.h"
#include "ui/error_report.h"
#include "ui/dialogs.h"
#include "ui/glyph_text.h"

namespace readers {

namespace P = layout::TitlePanels;

// Only a name without a suffix is changed: "notes" becomes "notes.txt", while "notes.dat" stays.
QString withTextExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + ".txt" : path;
}

TitleSavePanel::TitleSavePanel(app::TitleScreen& screen, const QRect& where, std::function<TitleSaveInput()> input)
    : m_screen(screen), m_input(std::move(input)) {
    SavePnl = new ui::Panel(&screen, "SavePnl", where);
    m_drag = PanelDrag(SavePnl);
    SavePnl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) { m_drag.press(a); };
    SavePnl->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) { m_drag.release(a); };
    SavePnl->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
        m_drag.move(a);
        hideImages();
        if (onBackgroundMove) onBackgroundMove();
    };
    SavePnl->hide();

    // Label and dot run the same choice, so a click on either counts. Just the dot is returned, as
    // it alone changes its picture later.
    auto option = [this](const char* lbl, const char* img, const QRect& lr, const QRect& ir, int tag) {
        auto* label = new ui::ImageControl(SavePnl, lbl, lr);
        label->setTag(tag);
        label->onClick = [this, tag](ui::Control&) { SaveThisTitleLblClick(tag); };
        auto* dot = new ui::ImageControl(SavePnl, img, ir);
        dot->setTag(tag);
        dot->onClick = [this, tag](ui::Control&) { SaveThisTitleLblClick(tag); };
        return dot;
    };
    SaveThisTitleImg = option("SaveThisTitleLbl", "SaveThisTitleImg", P::SaveThisTitleLbl, P::SaveThisTitleImg, 1);
    SaveAllTitlesImg = option("SaveAllTitlesLbl", "SaveAllTitlesImg", P::SaveAllTitlesLbl, P::SaveAllTitlesImg, 2);

    // One control takes the pointer and shows the button's looks (the "Lbl" and its "Img" in one).
    GoSaveImg = new ui::ImageControl(SavePnl, "GoSaveLbl", P::GoSaveLbl);
    GoSaveImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        // Drawn only on a bare button, so moving with the button held does not replace the pressed
        // frame 3 with frame 2.
        if (!GoSaveImg->hasPicture()) GoSaveImg->showFrame(m_buttons, 2);
    };
    GoSaveImg->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) GoSaveImg->showFrame(m_buttons, 3);
    };
    GoSaveImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) GoSaveImg->showFrame(m_buttons, 2);
    };
    GoSaveImg->onClick = [this](ui::Control&) { GoSaveLblClick(); };

    SaveExitImg = new ui::ImageControl(SavePnl, "SaveExitLbl", P::SaveExitLbl);
    SaveExitImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        if (!SaveExitImg->hasPicture()) SaveExitImg->showOwn(closeButtonLight(SaveExitImg->size()));
    };
    SaveExitImg->onClick = [this](ui::Control&) { close(); };

    m_screen.fillStrip(m_buttons, "S019");
    SavePnl->setPicture(m_screen.LoadPicture("S124"), "S124");
    // Needs both dots to exist and gives the panel a scope before it is first opened.
    SaveThisTitleLblClick(1);
}

void TitleSavePanel::open() {
    SavePnl->show();
    SavePnl->raise();
    SavePnl->setFocus();
}

void TitleSavePanel::close() {
    m_drag.cancel();
    SavePnl->hide();
    hideImages();
}

// Both dots are cleared first, so one alone is lit afterwards; a tag other than 2 means this
// title.
void TitleSavePanel::SaveThisTitleLblClick(int tag) {
    const QImage dot = m_screen.LoadPicture("S007");
    SaveThisTitleImg->clear();
    SaveAllTitlesImg->clear();
    (tag == 2 ? SaveAllTitlesImg : SaveThisTitleImg)->showPicture(dot, "S007");
}

void TitleSavePanel::hideImages() {
    GoSaveImg->clear();
    SaveExitImg->clear();
}

void TitleSavePanel::GoSaveLblClick() {
    const QString filter = QStringLiteral("Windows Arabic Text Files (*.txt);;%1;;All Files (*)").arg(ui::kUtf8TextFilter);
    m_screen.context().dialogs->saveFile(&m_screen, QStringLiteral("Save Files (Zerbin)"), QDir::homePath(), filter, [this](const ui::SavedFile& chosen) {
        if (chosen.path.isEmpty()) return;
        // The font has to match the one kSaveFullWidth is given for, since the widths measured
        // with it are held against that limit when lines are joined.
        const QFont font = ui::titleFont(ui::kTahomaGlyphs, 16);
        const QFontMetrics metrics(font);
        const auto measure = [&metrics](std::string_view s) {
            return metrics.horizontalAdvance(ui::glyphString(QByteArray(s.data(), static_cast<qsizetype>(s.size()))));
        };
        // m_input runs here, once a path is known, so the file gets what the reader offers at that
        // moment.
        const ExportResult r = writeExportFile(withTextExtension(chosen.path),
                                               text::encodeSavedLines(titleSaveLines(m_input(), measure), chosen.encoding()));
        if (!r.ok) ui::reportError(r.error);
    });
}

}  // namespace readers
