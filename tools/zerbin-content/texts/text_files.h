#pragma once
// Which numbered files hold the title's other texts, and the widths their rows give them.
//
// One place for the numbers and pixel widths that both the builder and the checker rely on, so that what is
// written and what is checked cannot drift apart.

#include <array>

namespace zc::texts {

// Sayings topics; 9 stands for the sub-menu of topics 10 to 12 and has no files of its own.
inline constexpr std::array<int, 11> kTopics{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
inline constexpr int kTopicWithoutEnglish = 7;  // its English number is a page index of the book
inline constexpr int kTopicCount = 12;
inline constexpr int titlesFile(int topic) {
    return topic + 283;
}
inline constexpr int textsFile(int topic) {
    return topic + 383;
}
inline constexpr int englishFile(int topic) {
    return topic + 483;
}

inline constexpr int kTopicNamesFile = 398;
inline constexpr int kAboutTitlesFile = 392;
inline constexpr int kAboutTextsFile = 396;
inline constexpr int kMapCaptionsFile = 397;
inline constexpr int kQuestionsFile = 197;
inline constexpr int kAnswersFile = 198;

inline constexpr int kQuestionCount = 40;
inline constexpr int kAnswersPerQuestion = 3;
inline constexpr int kMapBoxCount = 27;
inline constexpr int kAudioRows = 6;

struct AudioList {
    int kind;            // AudioListKind
    int file;            // the list file
    int firstRecording;  // the recording of row 1; row r plays firstRecording + r - 1
};
inline constexpr std::array<AudioList, 4> kAudioLists{
    {{3, 199, 684}, {4, 292, 689}, {5, 297, 695}, {6, 299, 784}}};

// Glyph font sizes and the widths of the rows that draw each kind of line (pixels).
inline constexpr int kRowPixels = 16;          // TolvaneTahoma 12 points: list, text, audio and question rows
inline constexpr int kSmallPixels = 15;        // map caption and answers
inline constexpr double kTitleWidth = 206;     // list rows of both topic readers
inline constexpr double kTextWidth = 537;      // text rows of both topic readers
inline constexpr double kFullLineWidth = 531;  // wider than this, a line's paragraph may go on in the next
inline constexpr double kAudioEntryWidth = 204;
inline constexpr double kMapCaptionWidth = 528;
inline constexpr double kQuestionWidth = 669;
inline constexpr double kAnswerWidth = 433;

}  // namespace zc::texts
