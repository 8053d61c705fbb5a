#pragma once
// TJustListForm: the audio list. Up to six recordings of the list the menu chose (AudioListKind 3..6), the
// performer of the chosen one, a play/pause button, a progress bar that jumps where it is pressed, and the
// elapsed and total time. The background music is silenced while a recording is chosen and comes back when
// the screen closes.

#include <QByteArray>
#include <QColor>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/title_screen.h"
#include "media/player.h"
#include "ui/text_label.h"

namespace readers {

class TJustListForm final : public app::TitleScreen {
    Q_OBJECT
public:
    explicit TJustListForm(app::AppContext& context);
    ~TJustListForm() override;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    media::Player& player() { return *MP; }

    // The recording file of row r (1..6) of a list kind, and the performer frame its click shows: -1 clears
    // the picture, -2 leaves it as it is.
    static int recordingNumber(int kind, int row);
    static int performerFrame(int kind, int row);
    static constexpr int kKeepPerformer = -2;
    static constexpr int kNoPerformer = -1;

    void ShowList();
    void ListLbl1Click(int row);
    void ListLbl1MouseMove(int row);
    void Play_PauseImgMouseMove();
    void Play_PauseImgMouseUp();
    void ScrollLblMouseDown(int x);
    void ScrollTmrTimer();

private:
    bool recordingLoaded() const;
    void showPlayFace();
    void setProgress(int width);
    QColor listColour() const;
    // Cuts list lines longer than a row can ever hold (content::shownPart) and says so once, naming the file.
    void cutToRows(const std::filesystem::path& listFile);

    std::array<ui::TextLabel*, 6> ListLbl{};
    ui::ImageControl* QareeImg;
    ui::ImageControl* Play_PauseImg;
    ui::ImageControl* ScrollImg;
    ui::TextLabel* ScrollLbl;
    ui::TextLabel* CurrentTimeLbl;
    ui::TextLabel* TotalTimeLbl;
    ui::Timer* ScrollTmr;
    std::unique_ptr<media::Player> MP;
    ui::ImageList Play_PauseImageList{"Play_PauseImageList", QSize(19, 19)};
    ui::ImageList QareeImageList{"QareeImageList", QSize(202, 32)};

    std::vector<std::string> AudioItems;
    int m_kind = 0;       // the list kind whose entries are shown
    int m_chosenRow = 0;  // the red row, 0 for none
};

}  // namespace readers
