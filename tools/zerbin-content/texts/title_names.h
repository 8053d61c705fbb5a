#pragma once
// The names the title shows for its sayings topics and audio lists, in one table: the texts draw the topic
// names file, the map captions and the save banners from it, and the pictures draw the menu buttons, the map
// boxes and the screens' headings from the same table, so a button and the texts behind it name one thing.
//
//   content/texts/topics.txt   topic N  Arabic | English      topics 0..12 (0 the section, 9 the sub-menu)
//   content/texts/audio.txt    list KIND  Arabic | English    audio lists 3..6 (with their entries)
//
// checkTitleNames compares a title's own names with the table: the topic names file line by line, and each
// map box that stands for a topic or a list must name it.

#include <filesystem>
#include <map>

#include "build_context.h"
#include "texts/source_file.h"

namespace zc::texts {

struct TitleNames {
    std::map<int, Bilingual> topics;      // 0..12
    std::map<int, Bilingual> audioLists;  // by AudioListKind, 3..6
};

// Reads the table from a content folder (BuildContext::sources). Throws SourceError.
TitleNames loadTitleNames(const std::filesystem::path& sources);
// The table of the content folder this program was built from, read once.
const TitleNames& builtInTitleNames();

// The topic, or the list, a map box stands for; 0 for the others.
int topicOfMapBox(int box);
int audioListOfMapBox(int box);

void checkTitleNames(const std::filesystem::path& title, const TitleNames& names, Problems& problems);

}  // namespace zc::texts
