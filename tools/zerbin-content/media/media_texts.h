#pragma once
// The words of the title's media, written for this title: the thirteen animated sayings, the spoken
// recordings of the audio lists, the names and callings of the persons quiz, and the two narrated stories.
// The titles of the recordings are here too, so the audio lists can name what each number plays.

#include <string>
#include <vector>

namespace zc::media {

struct Recording {
    int number;
    std::string title;  // Arabic, as an audio list may show it
    std::string text;   // what is spoken; empty for a piece of music
    std::string voice;  // espeak-ng voice and variant
    int pitch;
};

enum class Calling {
    // People of knowledge: the persons quiz's right answers; they hold a book, a scroll or a writing tablet.
    Scholar, Teacher, Jurist, Scribe, Sage, Reader,
    // Everyone else, each with the tool of their work.
    Merchant, Farmer, Baker, Carpenter, Smith, Shepherd, Fisher, Potter, Builder, Sailor, Weaver, FruitSeller,
    Cook, WaterCarrier, Gardener, Traveller
};

struct Person {
    std::string name;  // Arabic
    bool woman;
    Calling calling;
    std::string callingName;  // Arabic, in the person's gender
    bool learned() const { return calling <= Calling::Reader; }
};

struct StoryScene {
    std::string narration;  // English, spoken and shown as the caption
};

const std::vector<std::string>& animatedSayings();  // 13 sayings, for 584–596 in order
const std::vector<Recording>& recordings();          // 684–700 and 784–789
// The persons quiz: 77 others (790–866) then 43 people of knowledge (867–909), all different names.
const std::vector<Person>& quizPersons();
const std::vector<StoryScene>& storyScenes(int story);  // story 1 (195) or 2 (196)
std::string storyTitle(int story);

}  // namespace zc::media
