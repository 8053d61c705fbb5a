#pragma once
// The title's short sounds: the feedback and quiz effects (915–926 for a failure, a wrong answer or the end of
// the time; 927–934 for a success or a right answer; 935 for a matched pair) and the persons quiz's three
// sounds (296 a turn begins, 298 right, 300 wrong). Each number has its own design, so no two sound alike.

#include "media/pcm.h"

namespace zc::media {

Pcm effectSound(int number);

}  // namespace zc::media
