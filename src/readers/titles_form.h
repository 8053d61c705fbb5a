#pragma once
// TTitlesForm: the sayings of one topic (CurrentTopic 1..8, 10..12). The titles six at a time, the chosen
// title's text six lines at a time, the whole topic in English instead (not for topic 7), and a small
// animated saying that moves on by itself to the next of the thirteen in a random order, each played to its
// end, and can be stepped forward and back.

#include <QByteArray>

#include <memory>
#include <vector>

#include "media/movie.h"
#include "readers/topic_reader.h"
#include "ui/video_panel.h"

namespace readers {

class TTitlesForm final : public TopicReader {
    Q_OBJECT
public:
    explicit TTitlesForm(app::AppContext& context);
    ~TTitlesForm() override;

    void FormShow() override;
    void FormClose() override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void EnglishImgClick();
    bool englishShown() const override { return EnglishMode; }
    void MakeRandom();
    void SelectHadith();
    void SwTimerTimer();
    void NextHadithImgClick();
    void PreviousHadithImgClick();

    media::Movie& movie() { return *m_sw; }
    bool englishMode() const { return EnglishMode; }
    const std::vector<int>& sayingOrder() const { return SayingOrder; }
    int sayingIndex() const { return SayingIndex; }

    // The wrap width of the English text: the text rows' width.
    static constexpr int kEnglishWidth = 537;

protected:
    bool readerKey(int key, Qt::KeyboardModifiers modifiers) override;
    TitleSaveInput saveInput() const override;
    std::string headerPrefix() const override;
    TitlePrintInput printInput() const override;
    QByteArray printSection() const override;
    // Choosing a title leaves English mode.
    void titleChosen() override { EnglishMode = false; }

private:
    int topic() const { return state().CurrentTopic; }
    QByteArray topicName() const;
    std::vector<QByteArray> englishPage() const;
    void englishRows();
    void makeSayingButton(ui::ImageControl*& button, const char* name, const QRect& where, int frame);

    ui::ImageControl* EnglishImg = nullptr;
    ui::ImageControl* NextHadithImg = nullptr;
    ui::ImageControl* PreviousHadithImg = nullptr;
    ui::VideoPanel* Sw = nullptr;
    ui::Timer* SwTimer = nullptr;
    std::unique_ptr<media::Movie> m_sw;
    ui::ImageList Next_PreviousHadithImageList{"Next_PreviousHadithImageList", QSize(14, 36)};

    bool EnglishMode = false;
    std::vector<int> SayingOrder;
    int SayingIndex = 1;
};

}  // namespace readers
