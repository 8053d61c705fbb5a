#pragma once
// Transitions: the animated change from one screen's picture to the next (SetTransition), drawn into the
// calling screen's BackImg when the transitions option is on.
//
// Drawing is synchronous: SetTransition returns when the last frame (B filling the target) is shown. The
// screens' close step hides the screen as soon as it returns and the opener then continues, so the frames
// must all be shown within that step; input that arrives meanwhile waits in the window system's queue and is
// handled afterwards, as on the title's original platform. There is no nested event loop.
//
// Pacing: each frame is drawn, repainted at once where it drew (QWidget::repaint) and then held until one
// display refresh has passed since the previous frame, at most 60 frames a second (the screen's refresh rate
// when lower), so the longest effect (120 frames) lasts about two seconds instead of being one invisible burst
// on a fast machine. Tests and benchmarks set the frame interval to zero.

#include <QImage>
#include <QString>

#include <chrono>
#include <functional>
#include <random>

#include "app/app_state.h"
#include "content/picture_cache.h"

namespace ui {
class ImageControl;
}

namespace app {

class Transitions {
public:
    Transitions(AppState& state, content::PictureCache& pictures, std::mt19937& random);

    // The picture of a screen as a transition shows it, read from the selection variables now; empty for the
    // screens that have none (the backdrop, the intro, the feedback dialog, the options).
    static QString pictureOf(int tag, const AppState& state);

    // Nothing at all while the option is off; otherwise effect 0..6 drawn at random from A = the picture of
    // fromTag to B = the picture of toTag into image. A tag without a picture plays nothing.
    void SetTransition(int fromTag, int toTag, ui::ImageControl& image);
    // One given effect between two pictures (each drawn into an 800x600 picture at 0,0), drawn at the target's
    // display scale.
    void play(int effect, const QImage& a, const QImage& b, ui::ImageControl& image);

    // The time each frame is held; zero shows the frames back to back.
    void setFrameInterval(std::chrono::microseconds interval) { m_interval = interval; }
    std::chrono::microseconds frameInterval() const { return m_interval; }
    // One display refresh of the primary screen, at most a sixtieth of a second.
    static std::chrono::microseconds displayRefreshInterval();

    // Called after each frame is shown (effect, frame number, the target's picture).
    std::function<void(int, int, const QImage&)> onFrame;
    int lastEffect() const { return m_lastEffect; }

private:
    QImage working(const QString& picture);

    AppState& m_state;
    content::PictureCache& m_pictures;
    std::mt19937& m_random;
    std::chrono::microseconds m_interval;
    int m_lastEffect = -1;
};

}  // namespace app
