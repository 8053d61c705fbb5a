#pragma once
// media::Mode: what a player is doing, in the terms the title's screens test.
//
// The set is the platform player's; this system never reports Recording, Seeking or Open (seeks complete
// before the call that asked for them returns), but screens that test for them still compile and behave.

#include <QString>

namespace media {

enum class Mode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

// "stopped", "playing", ... as drive scripts and test messages show it.
QString modeName(Mode mode);

} // namespace media
