#pragma once
// TitleScreen: what every screen of the title shares on top of ui::Screen — its background picture, picture
// and strip loading, the history and music steps of showing and closing, the animated exit button, Esc (not
// while the left button is held), Ctrl+M and Ctrl+T, and opening a child screen modally.

#include <QJsonObject>

#include "app/app_context.h"
#include "ui/image_control.h"
#include "ui/image_list.h"
#include "ui/screen.h"
#include "ui/timer.h"

namespace app {

class TitleScreen : public ui::Screen {
    Q_OBJECT
public:
    TitleScreen(AppContext& context, int tag, QSize size = QSize(800, 600));

    AppContext& context() const { return m_context; }
    AppState& state() const { return m_context.state; }

    // A picture of the library, decoded once and cached; a null image when it cannot be loaded (told once).
    QImage LoadPicture(const QString& name) const;
    // The same, not kept in the cache: for a picture its user keeps a copy of (a strip, the panorama).
    QImage LoadTransient(const QString& name) const;
    void fillStrip(ui::ImageList& list, const QString& picture) const;

    void FormShow() override;
    void FormPaint() override;
    void FormClose() override;
    void ShowDone() override { enterHistory(); }
    void CloseDone() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

    // Clears every button of the screen and stops its hover timers.
    virtual void HideAllImages();

    QJsonObject fields() const override;

protected:
    // The background: BackImg filling the screen with the picture drawn at every repaint.
    void makeBackground(const QString& picture);
    ui::ImageControl* BackImg = nullptr;
    QString m_backPicture;

    // The animated exit button (strip S009, 31 frames of 22 x 22 at 20 ms, resumes where it stopped).
    void makeAnimatedExit(const QRect& where);
    ui::ImageControl* ExitImg = nullptr;
    ui::ImageList ExitImageList{"ExitImageList", QSize(22, 22)};
    ui::Timer* ExitTmr = nullptr;
    int m_exitFrame = 0;
    virtual void ExitImgMouseMove();
    virtual void ExitImgClick() { Close(); }
    void ExitTmrTimer();

    // Opens a child screen modally: hover reset, the transition to it, then show; when it closes, repaint.
    void openChild(int tag);
    // The transition between two screens' pictures, drawn into BackImg (nothing while the option is off).
    void SetTransition(int fromTag, int toTag);

    bool onHistory() const;
    // The screen's entry on the history: pushed once when shown, popped once when closed (both do nothing
    // for a screen off the history or a second time).
    void enterHistory();
    void leaveHistory();
    // Whether Esc closes the screen (the main menu has none).
    virtual bool closesOnEsc() const { return true; }

private:
    AppContext& m_context;
    bool m_inHistory = false;
};

}  // namespace app
