#pragma once
// TOptionsForm: the settings of the run — five text colours (the readers draw with them), the transitions and
// music switches (radio pairs; Ctrl+M and Ctrl+T on any screen work them too), the master volume bar, and the
// printer of every print panel. Cancel puts back everything as it was when the screen was shown; OK and Esc
// keep the changes. Nothing is saved between runs.

#include <QColor>
#include <QImage>

#include <array>
#include <memory>

#include "app/title_screen.h"
#include "ui/text_label.h"

class QPrinter;

namespace app {

enum class TextColor { Matn, List, Zerbin, Sharh, Mostalah };

class TOptionsForm final : public TitleScreen {
    Q_OBJECT
public:
    explicit TOptionsForm(AppContext& context);
    ~TOptionsForm() override;

    // The colours the readers draw with: text rows, list rows, the book's text, commentaries, glossary terms.
    QColor color(TextColor which) const;
    QColor MatnColor() const { return color(TextColor::Matn); }
    QColor ListColor() const { return color(TextColor::List); }
    QColor ZerbinColor() const { return color(TextColor::Zerbin); }
    QColor SharhColor() const { return color(TextColor::Sharh); }
    QColor MostalahColor() const { return color(TextColor::Mostalah); }
    // The printer chosen in the printer set-up, used by every print panel (made on first use).
    QPrinter& printer();
    // Opens the printer set-up: the platform's print dialog on its choice of printer.
    void PrinterSettingsImgClick();

    // The switches as the radio marks show them.
    bool transitionsShownOn() const { return Radio1Img->hasPicture(); }
    bool musicShownOn() const { return Radio3Img->hasPicture(); }
    // Radio clicks: tag 1 transitions on, 2 off; tag 3 music on, 4 off. The chosen one again does nothing.
    void Radio1LblClick(int tag);
    void Radio3LblClick(int tag);
    // Ctrl+M and Ctrl+T: the other radio of the pair.
    void toggleMusic();
    void toggleTransitions();

    // The volume bar's press step at x inside VolumeLbl: bar width x, volume x * 255 / 73 rounded.
    void setVolumeAt(int x);
    int volumeBarWidth() const;

    void OkImgClick();
    void CancelImgClick();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

private:
    struct Swatch {
        ui::TextLabel* label;
        QColor color;
    };
    struct Saved {
        std::array<QColor, 5> colors;
        bool transitionsOn = false;
        bool musicOn = true;
        int volume = 127;
    };
    void setColor(std::size_t i, const QColor& c);
    void swatchClick(std::size_t i);
    void startMixer();
    void buttonHover(ui::ImageControl* img, int frame);
    QImage radioMark(const QRect& where) const;
    QImage volumeBarPicture() const;

    std::array<Swatch, 5> m_swatches{};
    ui::ImageControl* Radio1Img;
    ui::ImageControl* Radio2Img;
    ui::ImageControl* Radio3Img;
    ui::ImageControl* Radio4Img;
    std::array<QImage, 4> m_marks;
    ui::ImageControl* VolumeImg;
    ui::TextLabel* VolumeLbl;
    ui::ImageControl* PrinterSettingsImg;
    ui::ImageControl* CancelImg;
    ui::ImageControl* OkImg;
    ui::ImageList PrinterSettingsImageList{"PrinterSettingsImageList", QSize(151, 35)};
    ui::ImageList OkCancelImageList{"OkCancelImageList", QSize(97, 28)};
    std::unique_ptr<QPrinter> m_printer;
    Saved m_saved;
};

}  // namespace app
