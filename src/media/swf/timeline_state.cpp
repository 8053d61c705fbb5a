/*
 * Steps a timeline from frame to frame and keeps the display list that results. Every frame change
 * ends in enter(), which applies the frames up to the target and then follows the go-to its
 * actions left in m_pendingGoto. place() builds a child TimelineState for a sprite, and
 * tickSprites() drives these children recursively. Changes and sounds gather in the caller's
 * FrameEvents, which is added to and not cleared here. The document and timeline are held by
 * reference and must outlive the object.
 */
#include "media/swf/timeline_state.h"

#include <algorithm>

namespace swf {

namespace {
constexpr int kMaxGotosAFrame = 8;
} // namespace

TimelineState::TimelineState(const Document& doc, const Timeline& timeline, int nesting)
    : m_doc(doc), m_timeline(timeline), m_nesting(nesting) {}

TimelineState::~TimelineState() = default;

// The play state is left alone: a stopped timeline restarts stopped unless frame 0's actions set
// it playing.
void TimelineState::restart(FrameEvents& events) {
    m_list.clear();
    m_frame = -1;
    events.changed = true;
    enter(0, events);
}

void TimelineState::enter(int frame, FrameEvents& events) {
    frame = std::clamp(frame, 0, frameCount() - 1);
    for (int hops = 0;; ++hops) {
        if (frame < m_frame) {
            m_list.clear();
            m_frame = -1;
            events.changed = true;
        }
        // Going from frame 2 to 5 applies 3 and 4 here without actions or sounds, then 5 below
        // with them.
        while (m_frame < frame - 1)
            apply(m_timeline.frames[static_cast<std::size_t>(++m_frame)], events, false);
        if (m_frame < frame) {
            m_pendingGoto = -1;
            apply(m_timeline.frames[static_cast<std::size_t>(++m_frame)], events, true);
        }
        // A go-to to the frame just entered ends the loop, since its controls are already applied.
        // At most eight go-tos are followed for one call.
        if (m_pendingGoto < 0 || hops >= kMaxGotosAFrame || m_pendingGoto == m_frame)
            break;
        frame = m_pendingGoto;
    }
    m_pendingGoto = -1;
}

void TimelineState::gotoFrame(int frame, FrameEvents& events) {
    frame = std::clamp(frame, 0, frameCount() - 1);
    // Going to the current frame does not run its actions again.
    if (frame == m_frame)
        return;
    enter(frame, events);
}

bool TimelineState::advance(FrameEvents& events) {
    if (m_frame + 1 >= frameCount())
        return false;
    enter(m_frame + 1, events);
    return true;
}

void TimelineState::tickSprites(FrameEvents& events) {
    for (auto& [depth, placed] : m_list) {
        if (!placed.sprite)
            continue;
        TimelineState& s = *placed.sprite;
        // Children step before their parent: advance() may place new sprites, and those should
        // show their frame 0 instead of being stepped in the same tick.
        s.tickSprites(events);
        if (!s.m_playing || s.frameCount() <= 1)
            continue;
        if (!s.advance(events)) {
            s.enter(0, events);
        }
    }
}

bool TimelineState::animatesSprites() const {
    for (const auto& [depth, placed] : m_list)
        if (placed.sprite && ((placed.sprite->m_playing && placed.sprite->frameCount() > 1) ||
                              placed.sprite->animatesSprites()))
            return true;
    return false;
}

void TimelineState::apply(const Frame& frame, FrameEvents& events, bool withActions) {
    for (const Control& c : frame.controls) {
        if (const auto* p = std::get_if<Place>(&c)) {
            place(*p, events);
        } else if (const auto* r = std::get_if<Remove>(&c)) {
            if (m_list.erase(r->depth))
                events.changed = true;
        } else if (const auto* a = std::get_if<Actions>(&c)) {
            if (withActions)
                runActions(*a, events);
        } else if (const auto* s = std::get_if<StartSound>(&c)) {
            if (withActions)
                events.sounds.push_back(*s);
        }
    }
}

void TimelineState::place(const Place& p, FrameEvents& events) {
    events.changed = true;
    auto it = m_list.find(p.depth);
    // A tag of version 1, one without the move flag, or a move at an empty depth starts from a
    // default object; others alter the one already there.
    const bool fresh = p.version == 1 || !p.move || it == m_list.end();
    if (fresh) {
        if (!p.character)
            return; // a move of nothing
        it = m_list.insert_or_assign(p.depth, Placed{}).first;
    }
    Placed& obj = it->second;
    // A move that names the same character keeps the sprite, so its timeline plays on; another
    // character replaces it with a new one at frame 0, while matrix and colours stay until set
    // below.
    if (p.character && (fresh || obj.character != *p.character)) {
        obj.character = *p.character;
        obj.sprite.reset();
        const Character* c = m_doc.character(obj.character);
        if (c && m_nesting < kMaxNesting)
            if (const auto* timeline = std::get_if<std::shared_ptr<Timeline>>(c)) {
                obj.sprite = std::make_unique<TimelineState>(m_doc, **timeline, m_nesting + 1);
                obj.sprite->restart(events);
            }
    }
    // Fields the tag leaves out keep their earlier values.
    if (p.matrix)
        obj.matrix = *p.matrix;
    if (p.cxform)
        obj.cxform = *p.cxform;
    if (p.ratio)
        obj.ratio = *p.ratio;
    if (p.clipDepth)
        obj.clipDepth = *p.clipDepth;
}

void TimelineState::runActions(const Actions& actions, FrameEvents&) {
    // Go-tos are merely noted, for enter() to carry out after the whole list, so the last one
    // wins. Next and previous frame also stop the timeline; the other go-tos leave the play state
    // as it is.
    for (const Action& a : actions.list) {
        switch (a.op) {
        case Action::Op::Stop: m_playing = false; break;
        case Action::Op::Play: m_playing = true; break;
        case Action::Op::NextFrame:
            m_pendingGoto = std::min(m_frame + 1, frameCount() - 1);
            m_playing = false;
            break;
        case Action::Op::PreviousFrame:
            m_pendingGoto = std::max(m_frame - 1, 0);
            m_playing = false;
            break;
        case Action::Op::GotoFrame: m_pendingGoto = std::clamp(a.frame, 0, frameCount() - 1); break;
        case Action::Op::GotoLabel: {
            const auto it = m_timeline.labels.find(a.label);
            if (it != m_timeline.labels.end())
                m_pendingGoto = it->second;
            break;
        }
        }
    }
}

} // namespace swf
