/*
 * Builds the controls of the save or print panel inside a floating panel it is given, and turns
 * the reader's choices into output. Clicks change m_choice, m_checks and the number grid's
 * selection, and nothing is read from the book until the go button is used. GoLblClick then
 * branches on the kind: both ways hand the chosen supplications, the ticked parts and a source of
 * callbacks to a layout function, whose result goes to a text file or to the printer. Dialogs and
 * printer belong to the form.
 */
#include "book/export_panel.h"

#include <QFontMetrics>
#include <QPrinter>

#include "app/options_form.h"
#include "book/book_index.h"
#include "book/book_print.h"
#include "readers/english_advance.h"
#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_search_panels_layout.h"
#include "book/zerbin_form.h"
#include "content/line_file.h"
#include "readers/print_output.h"
#include "readers/text_export.h"
#include "ui/accessibility.h"
#include "ui/glyph_text.h"

namespace book {

namespace L = layout::TZerbinForm;

namespace {

// Glyph widths as the screen measures them: TolvaneOthmani 24 points and TolvaneTahoma 12 points at 96 dpi.
readers::LineMeasure glyphMeasure(const char* family, int pixelSize) {
    // The metrics are captured by value, so the returned measure stays usable after this function
    // ends. The text goes through glyphString first, as the width wanted is that of the glyphs
    // drawn.
    return [fm = QFontMetrics(ui::titleFont(family, pixelSize))](std::string_view s) {
        return fm.horizontalAdvance(ui::glyphString(QByteArray(s.data(), static_cast<qsizetype>(s.size()))));
    };
}

}  // namespace

// Both kinds take the List5 rectangles for the choices, the checks and the number panel; only the
// control names, the go button and the print settings button differ.
ExportPanel::ExportPanel(TZerbinForm& form, FloatingPanel& panel, Kind kind)
    : m_form(form), m_panel(panel), m_kind(kind), m_prefix(kind == Kind::Save ? "List5" : "List6") {
    QWidget* host = m_panel.panel();
    auto area = [&](const QString& name, const QRect& r) { return new ui::ImageControl(host, m_prefix + name, r); };
    const std::array<QRect, 3> choiceLbl{L::List5ThisDoaaLbl, L::List5SomeDoaaLbl, L::List5AllDoaaLbl};
    const std::array<QRect, 3> choiceImg{L::List5ThisDoaaImg, L::List5SomeDoaaImg, L::List5AllDoaaImg};
    const std::array<const char*, 3> choiceNames{"ThisDoaa", "SomeDoaa", "AllDoaa"};
    for (std::size_t i = 0; i < 3; ++i) {
        m_choiceImg[i] = area(QString(choiceNames[i]) + "Img", choiceImg[i]);
        ui::ImageControl* lbl = area(QString(choiceNames[i]) + "Lbl", choiceLbl[i]);
        lbl->setTag(static_cast<int>(i) + 1);
        // The tag, the index plus one and the DoaaChoice value are the same number, which the
        // casts here and in ThisDoaaLblClick rely on.
        ui::setAccessibleChoice(lbl, ui::Choice::Radio, [this, i] { return m_choice == static_cast<DoaaChoice>(i + 1); });
        lbl->onClick = [this](ui::Control& c) { ThisDoaaLblClick(c.tag()); };
    }
    for (std::size_t k = 0; k < 5; ++k) {
        m_checkImg[k] = area(QString("Check%1Img").arg(k + 1), L::List5CheckImg[k]);
        ui::ImageControl* lbl = area(QString("Check%1Lbl").arg(k + 1), L::List5CheckLbl[k]);
        lbl->setTag(static_cast<int>(k) + 1);
        ui::setAccessibleChoice(lbl, ui::Choice::Check, [this, k] { return m_checks[k]; });
        lbl->onClick = [this](ui::Control& c) { Check1LblClick(c.tag()); };
        lbl->onMouseMove = [this](ui::Control& c, const ui::MouseArgs&) {
            m_hoveredCheck = c.tag();
            // An unticked box shows frame 0 only while hovered; a ticked one keeps its frame 1.
            if (!m_checks[static_cast<std::size_t>(c.tag() - 1)])
                m_checkImg[static_cast<std::size_t>(c.tag() - 1)]->showFrame(m_form.checkImages(), 0);
        };
    }
    m_numsPnl = new ui::Panel(host, m_prefix + "NumsPnl", L::List5NumsPnl);
    m_numsPnl->setColor(QColor(0xF0, 0xF0, 0xF0));
    m_numsLbl = new ui::TextLabel(m_numsPnl, m_prefix + "NumsLbl", L::NumsLblInPnl, ui::kTahomaGlyphs, 15);
    m_numsLbl->setAlignment(Qt::AlignRight);
    m_grid = new NumberGrid(m_numsPnl, m_prefix + "NumsListBox", L::NumsListBoxInPnl);
    m_grid->onToggle = [this](int n) { NumsListBoxClick(n); };
    m_numsPnl->hide();

    const QRect go = kind == Kind::Save ? L::List5GoSaveLbl : L::List6GoPrintLbl;
    // First of two neighbouring frames in the button pictures: hover and pressed are 2 and 3 for
    // save, 4 and 5 for print. The settings button uses 6 and 7.
    const int hover = kind == Kind::Save ? 2 : 4;
    m_goImg = area(kind == Kind::Save ? "GoSaveImg" : "GoPrintImg", go);
    // The label has the same rectangle as the picture and is created after it, so it lies on top
    // and receives the mouse.
    ui::ImageControl* goLbl = area(kind == Kind::Save ? "GoSaveLbl" : "GoPrintLbl", go);
    goLbl->onMouseMove = [this, hover](ui::Control&, const ui::MouseArgs& a) {
        if (!(a.buttons & Qt::LeftButton)) m_goImg->showFrame(m_form.buttonImages(), hover);
    };
    goLbl->onMouseDown = [this, hover](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) m_goImg->showFrame(m_form.buttonImages(), hover + 1);
    };
    goLbl->onClick = [this](ui::Control&) { GoLblClick(); };
    if (kind == Kind::Print) {
        m_settingImg = area("PrintSettingImg", L::List6PrintSettingLbl);
        ui::ImageControl* setting = area("PrintSettingLbl", L::List6PrintSettingLbl);
        setting->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
            if (!(a.buttons & Qt::LeftButton)) m_settingImg->showFrame(m_form.buttonImages(), 6);
        };
        setting->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) m_settingImg->showFrame(m_form.buttonImages(), 7);
        };
        setting->onClick = [this](ui::Control&) { PrintSettingLblClick(); };
    }
    m_panel.onHideImages = [this] {
        m_goImg->clear();
        // m_settingImg stays null on the save panel.
        if (m_settingImg) m_settingImg->clear();
        m_hoveredCheck = 0;
        for (std::size_t k = 0; k < 5; ++k)
            if (!m_checks[k]) m_checkImg[k]->clear();
    };
    // Matches the initial m_checks, where only the first part is ticked. It is drawn here because
    // reset leaves the checks alone.
    m_checkImg[0]->showFrame(m_form.checkImages(), 1);
    reset();
}

// Puts back the choice and hides the number panel, but keeps the ticked parts and the grid's
// selection. The constructor calls it last, since it needs the choice pictures and the number
// panel to exist.
void ExportPanel::reset() {
    m_choice = DoaaChoice::This;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == 0) m_choiceImg[i]->showPicture(m_form.dotPicture(), "S007");
        else m_choiceImg[i]->clear();
    }
    m_numsPnl->hide();
}

void ExportPanel::ThisDoaaLblClick(int tag) {
    if (tag < 1 || tag > 3) return;
    m_choice = static_cast<DoaaChoice>(tag);
    for (std::size_t i = 0; i < 3; ++i) {
        if (static_cast<int>(i) + 1 == tag) m_choiceImg[i]->showPicture(m_form.dotPicture(), "S007");
        else m_choiceImg[i]->clear();
    }
    // A second click on the same choice folds the number panel away again while the choice stays
    // at 2. Raising it keeps it above its sibling controls.
    if (tag == 2) {
        m_numsPnl->setVisible(m_numsPnl->isHidden());
        m_numsPnl->raise();
    } else {
        m_numsPnl->hide();
    }
}

void ExportPanel::Check1LblClick(int tag) {
    if (tag < 1 || tag > 5) return;
    const std::size_t k = static_cast<std::size_t>(tag - 1);
    m_checks[k] = !m_checks[k];
    // After unticking, the pointer is still on the box, so it gets the hover frame and not an
    // empty picture; onHideImages clears it later.
    m_checkImg[k]->showFrame(m_form.checkImages(), m_checks[k] ? 1 : 0);
}

// Shows the title of the number clicked in the grid. A number outside the titles gives an empty
// caption.
void ExportPanel::NumsListBoxClick(int n) {
    const auto& titles = m_form.titleLines();
    std::string title = n >= 0 && static_cast<std::size_t>(n) < titles.size() ? titles[static_cast<std::size_t>(n)] : "";
    // The title without its number suffix.
    const std::size_t cut = n == 0 ? 0 : n < 10 ? 2 : 3;
    // A title of 20 bytes keeps 18 for number 7 and 17 for number 12. One no longer than the cut
    // becomes empty, which also keeps the subtraction from wrapping below zero.
    title = title.substr(0, title.size() > cut ? title.size() - cut : 0);
    m_numsLbl->setCaption(QByteArray::fromStdString(title));
}

std::vector<int> ExportPanel::chosenSupplications() const {
    return supplicationSet(m_choice, m_form.DoaaNum, m_grid->selection());
}

std::optional<std::vector<std::string>> ExportPanel::readPart(content::BookFile kind, int doaa) const {
    return content::tryReadLines(content::bookPath(m_form.appDir(), kind, doaa));
}

void ExportPanel::GoLblClick() {
    if (m_kind == Kind::Save) save();
    else print();
}

// Without dialogs there is no way to ask for a file name, so nothing happens.
void ExportPanel::save() {
    ui::Dialogs* dialogs = m_form.dialogs();
    if (!dialogs) return;
    readers::saveTextFile(*dialogs, &m_form, [this] {
        SaveSource src;
        src.read = [this](content::BookFile k, int d) { return readPart(k, d); };
        src.titles = m_form.titleLines();
        // Pixel sizes are points times 96/72: 24 points give 32 and 12 points give 16.
        src.textWidth = glyphMeasure(ui::kOthmaniGlyphs, 32);
        src.commentaryWidth = glyphMeasure(ui::kTahomaGlyphs, 16);
        return bookSaveLines(chosenSupplications(), m_checks, src);
    }, [this](const QString& error) { m_form.dialogs()->message(&m_form, error); });
}

void ExportPanel::print() {
    QPrinter& printer = m_form.printer();
    // A print to a file asks for its file every time (the dialog offers the last one and asks before replacing
    // it); with no usable printer the dialog lets the reader choose one, or a PDF file, instead of a print that
    // cannot start. A printer of the system prints at once, as set up.
    if (!readers::printNeedsDialog(printer)) {
        printNow();
        return;
    }
    ui::Dialogs* dialogs = m_form.dialogs();
    if (!dialogs) return;
    // Comes before the dialog opens, so that the PDF choice is already on offer in it.
    ui::offerPdfFile(printer, *dialogs);
    dialogs->print(&m_form, printer, [this](bool ok) {
        // A cancelled dialog reports false and nothing is printed.
        if (ok) printNow();
    });
}

void ExportPanel::printNow() {
    QPrinter& printer = m_form.printer();
    // The printable area is taken in dots at the printer's own resolution, so it has to be read
    // after the dialog may have changed printer or paper.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PrintSource src;
    src.read = [this](content::BookFile k, int d) { return readPart(k, d); };
    src.titles = m_form.titleLines();
    src.englishLines = [](const std::vector<std::string>& paragraphs) {
        // English is broken at the width of the screen's translation pane, measured in its
        // 16-pixel font, and not at the width of the page.
        return readers::wrapEnglish(paragraphs, L::EngRichEdit.width(),
                                    readers::latin1Advance(QFontMetricsF(ui::titleFont(ui::kTahoma, 16))));
    };
    const auto layout = bookPrintLayout(chosenSupplications(), m_checks, src, page.width(), page.height());
    const QString error = readers::printPages(layout.pages(), printer);
    // An empty error means success; without dialogs a failure goes unreported.
    if (!error.isEmpty() && m_form.dialogs()) m_form.dialogs()->message(&m_form, error);
}

void ExportPanel::PrintSettingLblClick() {
    if (ui::Dialogs* dialogs = m_form.dialogs()) {
        ui::offerPdfFile(m_form.printer(), *dialogs);
        // The empty callback means that accepting the dialog here does not start a print. The
        // dialog works on the form's printer, the same one print() uses.
        dialogs->print(&m_form, m_form.printer(), [](bool) {});
    }
}

}  // namespace book
