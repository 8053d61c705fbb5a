#pragma once
// The five reciters of the book: the name the reader's reciter picture shows (strip S002, frame k for
// reciter k) and the voice that speaks the supplications that picture is shown for (book::reciterFrame).
// Each name has a voice of its own: another espeak-ng variant, pitch and pace.

#include <array>

namespace zc::media {

struct Reciter {
    const char* name;     // Arabic, UTF-8
    const char* voice;    // espeak-ng voice with its variant
    int pitch;            // 0 to 99
    int wordsPerMinute;
};

inline constexpr std::array<Reciter, 5> kReciters{{
    {"القارئ سليم الهادي", "ar+m1", 42, 145},
    {"القارئ يوسف النوري", "ar+m3", 56, 160},
    {"القارئ حامد البصير", "ar+m7", 30, 135},
    {"القارئ كريم الراضي", "ar+m2", 64, 175},
    {"القارئ منير الصافي", "ar+m5", 48, 150},
}};

}  // namespace zc::media
