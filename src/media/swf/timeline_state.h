#pragma once
// swf::TimelineState: one playing timeline (the movie's main one, or a placed sprite's) with its display list.
//
// Entering a frame applies its display-list changes in file order, then runs its frame actions (stop, play,
// next / previous frame, go to a frame or label; a go-to from an action is done after the frame's actions,
// at most a few times over, so two frames that send to each other cannot hang the player). Going forward
// applies the frames in between without their actions; going back rebuilds the list from frame 0, as the
// list holds only the state, not the history. Placed sprites play their own timelines, one frame a tick,
// looping at their end. Sounds that frames start are collected for the caller to play.

#include "media/swf/document.h"

#include <map>
#include <memory>
#include <vector>

namespace swf {

class TimelineState;

struct Placed {
    std::uint32_t character = 0;
    QTransform matrix;
    ColorTransform cxform;
    std::uint16_t ratio = 0;
    std::uint16_t clipDepth = 0;
    std::unique_ptr<TimelineState> sprite; // for a sprite character
};

struct FrameEvents {
    std::vector<StartSound> sounds;
    bool changed = false; // the picture may differ
};

class TimelineState {
  public:
    // Sprites nest at most this deep (a sprite that places itself stops there).
    static constexpr int kMaxNesting = 16;

    TimelineState(const Document& doc, const Timeline& timeline, int nesting = 0);
    ~TimelineState();

    int frame() const { return m_frame; }
    int frameCount() const { return static_cast<int>(m_timeline.frames.size()); }
    bool playing() const { return m_playing; }
    void setPlaying(bool playing) { m_playing = playing; }
    const std::map<std::uint16_t, Placed>& displayList() const { return m_list; }

    // Enters frame 0 afresh (clears the list first).
    void restart(FrameEvents& events);
    // Goes to `frame` (clamped to the timeline) and runs that frame's actions; the play state stays unless
    // the actions change it.
    void gotoFrame(int frame, FrameEvents& events);
    // Advances placed sprites one frame (each looping at its end).
    void tickSprites(FrameEvents& events);
    // Own timeline: the next frame, or false at the last one (the caller decides on loop or end).
    bool advance(FrameEvents& events);
    // Whether any placed sprite (at any depth) has more than one frame, so ticks change the picture.
    bool animatesSprites() const;

  private:
    void apply(const Frame& frame, FrameEvents& events, bool withActions);
    void place(const Place& p, FrameEvents& events);
    void runActions(const Actions& actions, FrameEvents& events);
    void enter(int frame, FrameEvents& events);

    const Document& m_doc;
    const Timeline& m_timeline;
    int m_nesting;
    int m_frame = -1;
    bool m_playing = true;
    int m_pendingGoto = -1;
    std::map<std::uint16_t, Placed> m_list;
};

} // namespace swf
