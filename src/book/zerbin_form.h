#pragma once
// TZerbinForm: the book reader. One supplication at a time, four lines to a page, with the commentary pane
// under it, the recitation bar, the title caption, page and supplication arrows, and a top bar of six buttons
// that open floating panels (the supplication list, the subject and word indexes, search, save, print). Owns
// opening a supplication, showing a page with its glossary overlays, the keyboard and wheel maps, the bar's
// keyboard focus and the typing of the panels' queries.

#include <QByteArray>
#include <QColor>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/title_screen.h"
#include "media/mode.h"
#include "media/player.h"
#include "ui/list_box.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/text_label.h"

class QPrinter;
class QWheelEvent;

namespace book {

class CommentaryPane;
class DoaaListPanel;
class SubjectIndexPanel;
class WordIndexPanel;
class FloatingPanel;
class ExportPanel;
class BookSearchPanel;

// Mouse-wheel targets of the reader.
namespace wheel {
inline constexpr int None = 0, Commentary = 2, Supplications = 11, Subjects = 22, SubSubjects = 222,
                     SubjectPlaces = 221, Words = 33, WordPlaces = 331;
}

class TZerbinForm final : public app::TitleScreen {
    Q_OBJECT
public:
    explicit TZerbinForm(app::AppContext& context);
    ~TZerbinForm() override;

    void FormShow() override;
    void FormPaint() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void FormKeyPress(char& ch) override;
    void HideAllImages() override;
    QJsonObject fields() const override;
    // Copy: a found line (framed by the word index or the search), else the open commentary or translation
    // while the pointer is on its pane, else the page's lines.
    QString copyText() const override;

    // Makes supplication n current (after the list made it its chosen row).
    void openSupplication(int n);
    // Through the list as the other panels do: window at n, first row clicked.
    void openThroughList(int n, bool force = false);
    void ShowMatn();
    void PagesListBoxClick();
    void selectPage(int page);  // item index set, then PagesListBoxClick
    void SelectNextDoaa();
    void SelectPreviousDoaa();
    void SetCursorTitles();
    void EnterTitles();
    // Pause the recitation (a chosen place leaves it paused).
    void pauseRecitation();
    // The recitation bar: Play (1), Pause (2), Stop (3) by the button's tag.
    void PlayLblClick(int tag);
    // The follower: keeps the state pictures true to the player, the times, the strip and the page.
    void MarkerTmrTimer();
    // A left press x pixels into the progress strip seeks there and plays.
    void ScrolLblMouseDown(int x);
    void ShowQaree();
    // Opens supplication n's recitation as the bar asks (paused, or playing when PlayWanted) and reads its
    // markers; the follower starts.
    void openRecitation(int n);
    // Frames text row 1..4 in red on the label's silver background.
    void frameLine(int row);
    void togglePanel(int k);  // 1..6
    void closeAllPanels();

    // State the panels share.
    int DoaaNum = 1;
    int PageNum = 0;
    int List1Row = 2;
    int KeyIndex = 0;
    int WheelTarget = 0;
    bool PlayWanted = false;
    QByteArray Query, QueryB;
    int QueryBox = 0;

    const std::vector<QByteArray>& DoaaTitles() const { return m_titles; }
    const std::vector<std::string>& titleLines() const { return m_titleLines; }
    const std::vector<QByteArray>& MatnLines() const { return m_matn; }
    // The colours of the options screen (its defaults while it does not exist).
    QColor listColour() const;
    QColor zerbinColour() const;
    QColor sharhColour() const;
    QColor mostalahColour() const;
    CommentaryPane& commentary() { return *m_sharh; }
    DoaaListPanel& doaaList() { return *m_list1; }
    QImage endSearchPicture() const { return LoadPicture("S126"); }
    void setWheelTarget(int t) { WheelTarget = t; }
    // The query captions follow the typed keys.
    void showQueries();
    // Clears both queries and their captions, and dismisses the end-of-search pictures.
    void clearQueries();
    ui::ImageList& goImages() { return ListsGoSearchImageList; }
    ui::ImageList& checkImages() { return CheckImageList; }
    ui::ImageList& buttonImages() { return ListsButtonsImageList; }
    ui::ImageList& enImages() { return EnImageList; }
    QImage dotPicture() const { return LoadPicture("S007"); }
    const std::filesystem::path& appDir() const;
    ui::Dialogs* dialogs() const;
    // The printer the print panel prints on: the options screen's.
    QPrinter& printer();
    ExportPanel& savePanel() { return *m_save; }
    ExportPanel& printPanel() { return *m_print; }
    BookSearchPanel& searchPanel() { return *m_search; }

protected:
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void ExitImgMouseMove() override;

private:
    void buildTopBar();
    void buildText();
    void buildNavigation();
    void buildRecitationBar();
    void buildPanels();
    void arrow(ui::ImageControl*& lbl, ui::ImageControl*& img, const char* name, const QRect& r,
               std::function<void()> act);
    void MosLab(int page, int row);
    void RemoveMos();
    bool anyPanelVisible() const;
    void raisePanels();
    bool endSearchShowing() const;
    void dismissEndSearch();
    void runPanelActions();
    QRect focusRect(int k) const;
    // The found line under a visible or blinking hit frame, empty when none is shown.
    QString foundLine() const;

    std::vector<std::string> m_titleLines;
    std::vector<QByteArray> m_titles;
    std::vector<QByteArray> m_matn;
    std::vector<std::string> m_mosTexts;

    std::array<ui::TextLabel*, 4> ZerbinLbl{};
    ui::Shape* LineSelectShp = nullptr;
    ui::TextLabel* ZerbinTitleLbl = nullptr;
    ui::TextLabel* PageNoLbl = nullptr;
    ui::ListBox* PagesListBox = nullptr;
    ui::ImageControl *PreviousPageLbl = nullptr, *NextPageLbl = nullptr, *PreviousPageImg = nullptr,
                     *NextPageImg = nullptr;
    ui::ImageControl *PreviousDoaaLbl = nullptr, *NextDoaaLbl = nullptr, *PreviousDoaaImg = nullptr,
                     *NextDoaaImg = nullptr;
    std::array<ui::ImageControl*, 6> m_barLbl{};
    std::array<ui::ImageControl*, 6> m_barImg{};
    std::array<FloatingPanel*, 6> m_panels{};
    std::vector<std::unique_ptr<FloatingPanel>> m_ownPanels;  // search, save, print (their own issue)

    // Recitation bar.
    ui::ImageControl *PlayLbl = nullptr, *PauseLbl = nullptr, *StopLbl = nullptr;
    ui::ImageControl *PlayImg = nullptr, *PauseImg = nullptr, *StopImg = nullptr;
    ui::ImageControl *ScrolImg = nullptr, *ScrolLbl = nullptr, *QareeNameImg = nullptr;
    ui::TextLabel *CurrentTimeLbl = nullptr, *TotalTimeLbl = nullptr;
    ui::Panel* CoverLbl = nullptr;
    ui::Timer* MarkerTmr = nullptr;
    std::unique_ptr<media::Player> ZerbinMP;
    std::vector<qint64> MarkerTimes;  // marker times as stored (kNoMarker for unreadable lines), then the length

    ui::ImageList TitlesImageList{"TitlesImageList", QSize(85, 29)};
    ui::ImageList BookExitImageList{"ExitImageList", QSize(22, 22)};
    ui::ImageList QareeNameImageList{"QareeNameImageList", QSize(125, 21)};
    ui::ImageList ListsGoSearchImageList{"ListsGoSearchImageList", QSize(35, 18)};
    ui::ImageList ListsButtonsImageList{"ListsButtonsImageList", QSize(93, 27)};
    ui::ImageList CheckImageList{"CheckImageList", QSize(14, 14)};
    ui::ImageList EnImageList{"EnImageList", QSize(22, 19)};
    int m_bookExitFrame = 0;
    // Counts supplications opened and closes: a recitation start waiting for the media backend runs only if
    // none came after it.
    int m_recitationVisit = 0;

    std::unique_ptr<CommentaryPane> m_sharh;
    std::unique_ptr<DoaaListPanel> m_list1;
    std::unique_ptr<SubjectIndexPanel> m_list2;
    std::unique_ptr<WordIndexPanel> m_list3;
    std::unique_ptr<ExportPanel> m_save, m_print;
    std::unique_ptr<BookSearchPanel> m_search;
    std::unique_ptr<QPrinter> m_ownPrinter;  // while there is no options screen
    std::vector<ui::TextLabel*> m_overlays;
};

}  // namespace book
