/*
 * Loads the names of topics and audio lists from the content sources and holds a title's own files
 * against them. Each line is decoded from glyphs to Unicode before comparing. A topic name must
 * match exactly, while a map caption need only contain the name of what its box opens. The two box
 * functions decide which table, if either, a caption is looked up in.
 */
#include "texts/title_names.h"

#include "text/cp1256.h"
#include "text/unicode_text.h"
#include "texts/line_file.h"
#include "texts/text_files.h"
#include "texts/text_sources.h"

namespace zc::texts {

TitleNames loadTitleNames(const std::filesystem::path& sources) {
    return {loadTopicNames(sources / "texts" / "topics.txt"), loadAudioListNames(sources / "texts" / "audio.txt")};
}

// The table is loaded at the first call and kept until the program ends, so the reference may be
// held. If loading throws, nothing is kept and the next call tries again.
const TitleNames& builtInTitleNames() {
    static const TitleNames names = loadTitleNames(ZERBIN_SOURCE_CONTENT);
    return names;
}

// Boxes 2..13 stand for topics 1..12 (box 10 for the sub-menu, topic 9), boxes 18..21 for lists 3..6.
int topicOfMapBox(int box) { return box >= 2 && box <= 13 ? box - 1 : 0; }
// Box 18 gives list 3 and box 21 gives list 6. The range does not overlap that of the topics, so a
// box never yields both.
int audioListOfMapBox(int box) { return box >= 18 && box <= 21 ? box - 15 : 0; }

namespace {

std::string utf8(const std::u32string& s) { return text::encodeUtf8(s); }

}  // namespace

// Compared as Unicode read back from the glyph lines, so that a name may stand inside a longer caption.
void checkTitleNames(const std::filesystem::path& title, const TitleNames& names, Problems& problems) {
    const auto data = title / "Data";
    auto file = [](int n) { return "Data/" + std::to_string(n) + ".dat"; };
    // A missing or short file is reported by the checks of its own conventions.
    if (const auto lines = readLineFile(data / (std::to_string(kTopicNamesFile) + ".dat"))) {
        for (const auto& [topic, name] : names.topics) {
            if (static_cast<std::size_t>(topic) >= lines->size())
                continue;
            if (text::glyphsToUnicode((*lines)[std::size_t(topic)]) != name.arabic)
                problems.push_back({file(kTopicNamesFile), topic + 1,
                                    "topic " + std::to_string(topic) + " is named '" +
                                        utf8(text::glyphsToUnicode((*lines)[std::size_t(topic)])) +
                                        "', the menus and the map call it '" + utf8(name.arabic) + "'"});
        }
    }
    if (const auto lines = readLineFile(data / (std::to_string(kMapCaptionsFile) + ".dat"))) {
        // Boxes count from 1 and lines from 0, hence box - 1 below. A short file ends the loop
        // early.
        for (int box = 1; box <= kMapBoxCount && static_cast<std::size_t>(box) <= lines->size(); ++box) {
            const int topic = topicOfMapBox(box), list = audioListOfMapBox(box);
            // A topic of 0 selects the audio lists, so the entry for topic 0 in the topics table
            // is never looked up for a box. Box 5 looks up topic 4, and box 19 looks up list 4.
            // Box 1 has neither and looks up list 0, which finds nothing and is skipped.
            const auto& table = topic ? names.topics : names.audioLists;
            const auto it = table.find(topic ? topic : list);
            if (it == table.end())
                continue;
            const std::u32string caption = text::glyphsToUnicode((*lines)[std::size_t(box - 1)]);
            if (caption.find(it->second.arabic) == std::u32string::npos)
                problems.push_back({file(kMapCaptionsFile), box,
                                    "the caption of box " + std::to_string(box) + " ('" + utf8(caption) +
                                        "') does not name " + (topic ? "topic " : "audio list ") +
                                        std::to_string(topic ? topic : list) + ", '" + utf8(it->second.arabic) +
                                        "', which the box opens"});
        }
    }
}

}  // namespace zc::texts
