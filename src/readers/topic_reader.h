#pragma once
// readers::TopicReader: what the sayings reader and the about-the-maker reader share — a list pane of the
// titles and a text pane of the chosen title's body (both readers::PagedLineView), the print, save and search
// buttons with their hover and pressed looks and their panels (only one open at a time), the wheel going to
// the pane the pointer was last over, the key table of the panes and panels, and choosing a title by its row.
// Each reader adds its own files and extras.

#include <QByteArray>
#include <QColor>
#include <QJsonObject>

#include <array>
#include <memory>
#include <vector>

#include "app/title_screen.h"
#include "readers/paged_line_view.h"
#include "readers/title_print_panel.h"
#include "readers/title_save_panel.h"
#include "readers/title_search_panel.h"
#include "ui/image_control.h"
#include "ui/image_list.h"

namespace readers {

namespace wheel {
inline constexpr int None = 0;
inline constexpr int List = 1;
inline constexpr int Text = 2;
}  // namespace wheel

class TopicReader : public app::TitleScreen {
    Q_OBJECT
public:
    // Where a reader puts its panes and buttons (screen coordinates).
    struct Geometry {
        std::array<QRect, 6> ListLbl, MatnLbl;
        QRect ListUpLbl, ListDownLbl;
        QRect MatnGauge, MatnScollUpLbl, MatnScollDownLbl;
        QRect PrintImg, SaveImg, SearchImg, ExitImg;
        QRect SavePnl, PrintPnl;
        PrintGeometry print;
        // The search panel, its end notice (inside the panel) and the tops of the two outlined text rows.
        QRect SearchPnl, EndSearchPnl;
        int SearchShp1Top = 0, SearchShp2Top = 0;
        bool englishQuery = false;            // the search panel has the English query box
        bool noticeJumps = false;             // dismissing the all-titles end notice goes back to title 1
        bool homeEndWhileSearching = false;   // Home and End act while the search panel is open
    };

    TopicReader(app::AppContext& context, int tag, const Geometry& geometry);
    ~TopicReader() override;

    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void FormKeyPress(char& ch) override;
    void HideAllImages() override;
    QJsonObject fields() const override;
    // Copy: the found line while a search outline blinks on it, else the chosen title (its name, then its
    // text) or the English text shown instead.
    QString copyText() const override;

    // The panes.
    void ShowList();
    void ShowMatn();
    void MatnPercent();
    void ListLbl1Click(int row);
    // Opens or closes the save panel (nothing while the page is empty).
    void SaveImgClick();
    TitleSavePanel& savePanel() { return *m_save; }
    // Opens or closes the print panel (nothing while the page is empty).
    void PrintImgClick();
    TitlePrintPanel& printPanel() { return *m_print; }
    // Opens or closes the search panel (nothing while the page is empty).
    void SearchImgClick();
    TitleSearchPanel& searchPanel() { return *m_search; }
    // Whether the text pane shows the English text (only the sayings reader has one).
    virtual bool englishShown() const { return false; }
    PagedLineView& list() { return *m_list; }
    PagedLineView& matn() { return *m_matn; }

    const std::vector<QByteArray>& titles() const { return Titles; }
    const std::vector<QByteArray>& page() const { return Page; }
    int titleNum() const { return TitleNum; }
    int listRow() const { return ListRow; }
    int wheelTarget() const { return WheelTarget; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

    // The panes afresh for a showing: the titles and texts files read, nothing chosen, the list drawn.
    void startPanes(int titlesFile, int textsFile);
    // The page cleared and the text rows emptied (a close).
    void clearPage();
    // The text rows in the glyph font, right-justified.
    void arabicRows();
    // Shows lines in the text pane from its start.
    void setPage(std::vector<QByteArray> lines);
    // After a title was chosen (the about-the-maker reader shows its picture).
    virtual void titleChosen() {}
    // Keys a reader adds; true when the key was used.
    virtual bool readerKey(int key, Qt::KeyboardModifiers modifiers) {
        (void)key;
        (void)modifiers;
        return false;
    }
    // What the save panel writes: the reader's page, texts and titles under its header prefix.
    virtual TitleSaveInput saveInput() const;
    virtual std::string headerPrefix() const = 0;
    // What the print panel prints.
    virtual TitlePrintInput printInput() const;
    virtual QByteArray printSection() const = 0;
    // Whether Enter saves while the save panel is open.
    virtual bool enterSaves() const { return true; }
    // The panels closed (a showing, a close, Esc).
    void closePanels();
    QColor listColour() const;
    QColor textColour() const;

    std::vector<QByteArray> Titles;
    std::vector<QByteArray> Texts;
    std::vector<QByteArray> Page;
    int TitleNum = 0;
    int ClickedRow = 0;
    int ListRow = 0;
    int WheelTarget = wheel::None;

    ui::ImageControl* PrintImg = nullptr;
    ui::ImageControl* SaveImg = nullptr;
    ui::ImageControl* SearchImg = nullptr;
    ui::ImageList IconsImageList{"IconsImageList", QSize(64, 16)};

private:
    void makeIconButton(ui::ImageControl*& button, const char* name, const QRect& where, int hoverFrame);
    std::vector<QByteArray> readFile(int number) const;

    std::unique_ptr<PagedLineView> m_list;
    std::unique_ptr<PagedLineView> m_matn;
    std::unique_ptr<TitleSavePanel> m_save;
    std::unique_ptr<TitlePrintPanel> m_print;
    std::unique_ptr<TitleSearchPanel> m_search;
    bool m_homeEndWhileSearching = false;
};

}  // namespace readers
