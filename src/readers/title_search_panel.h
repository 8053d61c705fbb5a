#pragma once
// readers::TitleSearchPanel: the find-next search of a topic reader — the panel (dragged by its background,
// readers::PanelDrag), the typed Arabic query with its caret, the English query box
// (sayings reader only), the matching and scope options, the end-of-search notice, and the two blinking red
// outlines on the text rows that frame a hit. The scan is readers::scanNext; the decisions are title_search.h.

#include <QJsonObject>
#include <QRect>

#include <functional>
#include <optional>
#include <string>

#include "readers/panel_drag.h"
#include "readers/search_scan.h"
#include "readers/title_search.h"
#include "ui/image_control.h"
#include "ui/image_list.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/text_label.h"
#include "ui/timer.h"

class QLineEdit;

namespace readers {

class TopicReader;

class TitleSearchPanel {
public:
    struct Config {
        QRect panel;         // SearchPnl, screen coordinates
        QRect notice;        // EndSearchPnl, inside the panel
        int outlineTop1 = 0;  // tops of the first and second text rows
        int outlineTop2 = 0;
        bool english = false;      // the language button and the English query box exist
        bool noticeJumps = false;  // dismissing the notice in the all-titles scope goes back to the first title
    };

    TitleSearchPanel(TopicReader& reader, const Config& config);

    ui::Panel* panel() const { return SearchPnl; }
    bool isOpen() const { return SearchPnl->isVisible(); }
    // The notice counts as shown while the panel is closed over it, until the panel opens again.
    bool noticeShown() const { return !EndSearchPnl->isHidden(); }

    // The panel opened with an empty query (the reader closes the other panels and lights its button).
    void open();
    void SearchExitLblClick();

    // Options: 1 similar / this title, 2 exact / all titles. Ignored while the notice is shown.
    void MoshabehLblClick(int tag);
    void SearchThisTitleLblClick(int tag);
    // Similar matching and this-title scope, as at every showing.
    void resetOptions();
    bool exact() const { return MotabeqImg->hasPicture(); }
    bool allTitles() const { return !SearchThisTitleImg->hasPicture(); }

    void EnImgClick();
    void FormKeyPress(char& ch);
    // Backspace: the last typed key goes; the character event that follows redraws the caption.
    void backspace();
    void GoSearchLblClick();
    // `bySender`: a click or Enter (false from Escape): only these may send the list back to its first title.
    void EndSearchImgClick(bool bySender);
    // Escape while a panel is open: a typed query is emptied (true), else nothing happens here (false).
    bool emptyQuery();

    // The search position back to the first word of line 0.
    void resetPosition();
    // Both outlines hidden and their blinking stopped.
    void hideOutlines();
    // The hover pictures of the find-next and close buttons hidden.
    void hideImages();

    const std::string& query() const { return Query; }
    bool englishQuery() const { return EnglishQuery; }
    void addFields(QJsonObject& o) const;

    // The reader's search button loses its picture when the panel closes.
    std::function<void()> onClosed;
    // A pointer move over the panel's background (the reader sets WheelTarget to none).
    std::function<void()> onBackgroundMove;

private:
    void runStep(SearchStep step);
    void showHit(const ScanHit& hit, SearchStep step);
    bool nextTitle();
    void clearQuery();
    void setDots(ui::ImageControl* on, ui::ImageControl* off);
    void showEnFrame(bool hover);
    void placeCaret(int left);
    void blink(ui::Shape* outline);
    void backgroundMove(const ui::MouseArgs& a);

    TopicReader& m_reader;
    Config m_config;

    ui::Panel* SearchPnl;
    ui::ImageControl* SearchImg1;
    ui::TextLabel* SearchLbl;
    ui::Panel* SearchCursorPnl;
    QLineEdit* SearchEdit = nullptr;
    ui::ImageControl* EnImg = nullptr;
    ui::ImageControl* MoshabehImg;
    ui::ImageControl* MotabeqImg;
    ui::ImageControl* SearchThisTitleImg;
    ui::ImageControl* SearchAllTitlesImg;
    ui::ImageControl* GoSearchImg;
    ui::ImageControl* SearchExitImg;
    ui::Panel* EndSearchPnl;
    ui::ImageControl* EndSearchImg;
    ui::Shape* SearchShp1;
    ui::Shape* SearchShp2;
    ui::Timer* SearchTmr;
    ui::Timer* SearchTmr1;
    ui::Timer* SearchTmr2;
    ui::ImageList ButtonsImageList{"ButtonsImageList", QSize(93, 27)};
    ui::ImageList EnImageList{"EnImageList", QSize(22, 19)};

    std::string Query;
    bool EnglishQuery = false;
    ScanCursor m_cursor;
    std::optional<ScanHit> m_hit;  // the last hit, until the position is reset
    PanelDrag m_drag;
};

}  // namespace readers
