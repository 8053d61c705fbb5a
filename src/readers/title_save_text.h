#pragma once
// What a topic reader writes when it saves: the banner above the text, the saved title header
// ("«" + prefix + title + "»"), the chosen title or all titles of the texts file joined back into paragraphs
// and turned into Windows Arabic text, or the topic's English text as it stands. Lines of code page 1256
// bytes; writing them is readers::writeExportFile.

#include <QByteArray>

#include <string>
#include <vector>

#include "readers/paragraph_reflow.h"

namespace readers {

// The save banner, code page 1256. Arabic product line 82 characters, English product line 73, address
// line 57, rule line 73.
std::string saveArabicProductLine();
std::string saveEnglishProductLine();
std::string saveAddressLine();
std::string saveRuleLine();

// Width in pixels above which a stored line is full (TolvaneTahoma 12 points).
inline constexpr int kSaveFullWidth = 531;

// The sayings reader's header prefix: "«" + the topic name in Windows Arabic + " / ".
std::string sayingsHeaderPrefix(const QByteArray& topicName);
// The about-the-maker reader's fixed 16-character prefix.
std::string makerHeaderPrefix();

struct TitleSaveInput {
    bool english = false;
    bool allTitles = false;
    std::vector<QByteArray> englishFile;  // the topic's English file, line by line (English mode)
    std::vector<QByteArray> page;         // the chosen title's body (this title)
    std::vector<QByteArray> texts;        // the whole texts file (all titles)
    std::vector<QByteArray> titles;
    int titleNum = 0;                     // 1-based
    std::string headerPrefix;
};

// The lines to write, banner included.
std::vector<std::string> titleSaveLines(const TitleSaveInput& in, const LineMeasure& measure);

}  // namespace readers
