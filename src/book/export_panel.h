#pragma once
// book::ExportPanel: the save panel (List5Pnl) and the print panel (List6Pnl) of the reader. Both choose the
// supplications (this one, a chosen set, all) and the parts (text, three commentaries, English); save writes
// a Windows Arabic text file through the save dialog (readers/text_export.h), print prints on the options'
// printer at once, or, when that printer is a PDF file or none is usable, after the print dialog has named the
// file (readers/print_output.h).

#include <array>

#include "book/book_save.h"
#include "book/floating_panel.h"
#include "book/number_grid.h"
#include "ui/text_label.h"

namespace book {

class TZerbinForm;

class ExportPanel {
public:
    enum class Kind { Save, Print };

    ExportPanel(TZerbinForm& form, FloatingPanel& panel, Kind kind);

    FloatingPanel& panel() { return m_panel; }
    // At every show of the reader: the current supplication only.
    void reset();
    // List5ThisDoaaLblClick / List6ThisDoaaLblClick by tag (1 this, 2 a chosen set, 3 all).
    void ThisDoaaLblClick(int tag);
    // List5Check1LblClick by tag 1..5.
    void Check1LblClick(int tag);
    void NumsListBoxClick(int n);
    // List5GoSaveLblClick / List6GoPrintLblClick (also Enter while the panel is open).
    void GoLblClick();
    void PrintSettingLblClick();

    const PartChecks& checks() const { return m_checks; }
    DoaaChoice choice() const { return m_choice; }
    NumberGrid& numbers() { return *m_grid; }
    std::vector<int> chosenSupplications() const;

private:
    void save();
    void print();
    void printNow();  // on the printer as it is set up
    std::optional<std::vector<std::string>> readPart(content::BookFile kind, int doaa) const;

    TZerbinForm& m_form;
    FloatingPanel& m_panel;
    Kind m_kind;
    QString m_prefix;
    PartChecks m_checks{true, false, false, false, false};
    DoaaChoice m_choice = DoaaChoice::This;
    std::array<ui::ImageControl*, 3> m_choiceImg{};
    std::array<ui::ImageControl*, 5> m_checkImg{};
    int m_hoveredCheck = 0;
    ui::Panel* m_numsPnl = nullptr;
    ui::TextLabel* m_numsLbl = nullptr;
    NumberGrid* m_grid = nullptr;
    ui::ImageControl* m_goImg = nullptr;
    ui::ImageControl* m_settingImg = nullptr;
};

}  // namespace book
