#pragma once
// What the authored sources under content/texts say, read into plain structures.
//
//   topics.txt        topic N  Arabic | English           names of topics 0..12 (0 the section, 9 the
//   sub-menu) sayings/*.txt     topic N; noun, title, say (Arabic | English), compose K (composed paragraphs
//   to add) bank.txt          frame, opener (Arabic | English): the phrase bank composed sayings are made
//   from about.txt         title, say (Arabic): the about-the-maker reader quiz.txt          question; three
//   answer records each, the right one starting with "*" audio.txt         list KIND Arabic | English; entry RECORDING Arabic
//   map.txt           box K Arabic, where "{topic N}" and "{list K}" stand for the names of topic N and list K
//
// Each loader checks what the file itself can tell (counts, numbering) and throws SourceError with the place.

#include <filesystem>
#include <map>
#include <vector>

#include "texts/source_file.h"

namespace zc::texts {

struct TitleSource {
    Bilingual title;
    std::vector<Bilingual> sayings;  // each one paragraph
    int compose = -1;                // composed paragraphs to add; -1: the composer chooses
};

struct TopicSource {
    int number = 0;
    std::vector<Bilingual> nouns;  // the topic's words for the phrase bank's {X}
    std::vector<TitleSource> titles;
};

struct PhraseBank {
    std::vector<Bilingual> frames;   // one sentence each, with {X} (and {x} in English)
    std::vector<Bilingual> openers;  // "It is said:" and the like
};

struct QuizQuestion {
    std::u32string question;
    std::vector<std::u32string> answers;  // without the mark
    int right = -1;                       // 0-based index of the right answer
};

struct AudioEntry {
    int recording = 0;
    std::u32string name;
};

std::map<int, Bilingual> loadTopicNames(const std::filesystem::path& file);
std::vector<TopicSource> loadTopics(const std::filesystem::path& folder);
PhraseBank loadPhraseBank(const std::filesystem::path& file);
std::vector<TitleSource> loadAbout(const std::filesystem::path& file);
std::vector<QuizQuestion> loadQuiz(const std::filesystem::path& file);
// Lists by kind; the recordings must be the ones the audio list plays for each row.
std::map<int, std::vector<AudioEntry>> loadAudioLists(const std::filesystem::path& file);
// The names of the lists by kind (the value of each "list KIND" record).
std::map<int, Bilingual> loadAudioListNames(const std::filesystem::path& file);
// The 27 captions with the topic and list names filled in.
std::vector<std::u32string> loadMapCaptions(const std::filesystem::path& file,
                                            const std::map<int, Bilingual>& topics,
                                            const std::map<int, Bilingual>& lists);

}  // namespace zc::texts
