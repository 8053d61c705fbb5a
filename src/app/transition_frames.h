#pragma once
// The seven screen-change effects as pure geometry: each effect is a list of frames, each frame a list of draw
// steps (copy a rectangle of the old picture A or the new picture B, scaled to a destination rectangle, or fill
// the whole target black), in the order they are drawn. No drawing here, so the frame counts and rectangles
// are tested directly and the player (transitions.h) only executes them.
//
// Rectangles are (left, top, right, bottom) with right and bottom exclusive, on the 800x600 picture.

#include <QImage>
#include <QRegion>

#include <vector>

namespace app {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

enum class Source { A, B, Black };

struct DrawStep {
    Source source;
    Rect from;  // ignored for Black
    Rect to;
    bool operator==(const DrawStep&) const = default;
};

using TransitionFrame = std::vector<DrawStep>;

inline constexpr int kTransitionEffects = 7;
inline constexpr int kTransitionWidth = 800;
inline constexpr int kTransitionHeight = 600;

// The frames of effect 0..6 (an empty list for any other number).
std::vector<TransitionFrame> transitionFrames(int effect);

// Draws one frame onto the target (800x600, 32 bits) from A and B (800x600, 32 bits). At a display scale above
// 1 the three pictures are at device resolution (their device pixel ratio set to the scale, all three the
// same): the rectangles are scaled, the pixels copied as they are. Returns the part of the target drawn, in its
// pixels (the rest shows the frame before).
QRegion drawTransitionFrame(const TransitionFrame& frame, const QImage& a, const QImage& b, QImage& target);

}  // namespace app
