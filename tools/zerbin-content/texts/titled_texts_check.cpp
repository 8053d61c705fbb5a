/*
 * Checks that a titles file and its texts file fit together. A first pass goes through the titles
 * in order, finds each one's header and terminator, checks the lines between, and marks each line
 * with the title that claims it. A second pass then looks at the lines left unclaimed and reports
 * those that are not blank. The marks link the two passes, so every way out of the first pass once
 * a header is found must have claimed its lines.
 */
#include "texts/titled_texts_check.h"

#include <map>
#include <vector>

#include "text/glyph_table.h"
#include "text/normalize.h"
#include "texts/font_measure.h"
#include "texts/text_files.h"

namespace zc::texts {
namespace {

// Saving joins a full-width line with the next one unless its first character (the last one read) ends a
// sentence.
bool endsSentence(std::string_view line) {
    const std::string_view t = text::Trim(line);
    // A blank line has nothing to join, and front() below needs a character.
    if (t.empty())
        return true;
    // Compared as unsigned, since a plain char may be negative for codes above 127.
    const auto c = static_cast<unsigned char>(t.front());
    return c == '!' || c == '.' || c == ':' || c == text::code::arabicQuestion;
}

void checkTitles(DataFileCheck& titles, const FontMeasure* font) {
    if (titles.lines().empty())
        titles.problem(0, "holds no titles");
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < titles.lines().size(); ++i) {
        titles.glyphLine(i, font, kRowPixels, kTitleWidth, "title");
        const std::string& t = titles.lines()[i];
        // Blank titles stay out of the map, so several of them are not reported as duplicates of
        // each other.
        if (text::Trim(t).empty())
            continue;
        // emplace keeps the first entry, so a third copy is also reported against the first line.
        // Titles are compared byte for byte, untrimmed.
        const auto [it, fresh] = seen.emplace(t, i);
        if (!fresh)
            titles.problem(static_cast<long>(i) + 1, "the same title as line " +
                                                         std::to_string(it->second + 1) +
                                                         ": both rows would show as chosen");
    }
}

}  // namespace

std::string titleHeader(int k) {
    return "- " + std::to_string(k) + " $";
}

// Tries each "- " in turn until one is followed by digits and " $". In "- - 3 $" the first has no
// digits and the second gives 3. A number that starts with 0 is passed over, so "- 07 $" is no
// header.
std::optional<int> headerIn(std::string_view line) {
    for (std::size_t at = line.find("- "); at != std::string_view::npos; at = line.find("- ", at + 1)) {
        std::size_t end = at + 2;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
        if (end == at + 2 || line.substr(end, 2) != " $")
            continue;
        if (line[at + 2] == '0')
            continue;  // written without leading zeros
        return std::stoi(std::string(line.substr(at + 2, end - at - 2)));
    }
    return std::nullopt;
}

void checkTitledTexts(DataFileCheck& titles, DataFileCheck& texts, const FontMeasure* font) {
    // Without the titles the texts cannot be told apart; the missing file is reported already.
    if (!titles.present())
        return;
    checkTitles(titles, font);
    if (!texts.present())
        return;
    const Lines& lines = texts.lines();
    const int count = static_cast<int>(titles.lines().size());
    // 0 means unclaimed, which is free to use because titles count from 1.
    std::vector<int> owner(lines.size(), 0);  // the title whose text holds each line
    std::size_t previousHeader = 0;

    for (int k = 1; k <= count; ++k) {
        const std::string header = titleHeader(k);
        std::size_t h = 0;
        // The search starts from the top for each title, so a header standing out of order is
        // still found and can be reported. The header is matched whole: "- 1 $" is not found
        // inside "- 11 $".
        while (h < lines.size() && lines[h].find(header) == std::string::npos)
            ++h;
        if (h == lines.size()) {
            texts.problem(0, "no header line '" + header + "' for title " + std::to_string(k) + " (line " +
                                 std::to_string(k) + " of " + titles.name() + ")");
            continue;
        }
        const long hl = static_cast<long>(h) + 1;
        if (lines[h] != header)
            texts.problem(hl, "the header of title " + std::to_string(k) + " is not '" + header + "' alone");
        if (k > 1 && h < previousHeader)
            texts.problem(hl, "the header of title " + std::to_string(k) + " comes before that of title " +
                                  std::to_string(k - 1) +
                                  ": saving all titles would give the texts wrong titles");
        previousHeader = h;
        owner[h] = k;

        // Starts at the header line itself, so a '#' there ends the text at once and t equals h.
        // The search does not stop at the next header: if this title lacks its '#', it runs on to
        // a later title's, and the header met on the way is reported as part of the text.
        std::size_t t = h;
        while (t < lines.size() && lines[t].find('#') == std::string::npos)
            ++t;
        if (t == lines.size()) {
            texts.problem(hl, "title " + std::to_string(k) +
                                  " has no terminator '#' after its header: its text shows empty");
            // Claims everything to the end of the file, so that the second pass does not report
            // these lines again as outside a text.
            for (std::size_t i = h; i < lines.size(); ++i)
                owner[i] = k;
            continue;
        }
        owner[t] = k;
        // When t equals h the '#' stands in the header line, which is already reported as not
        // standing alone.
        if (t > h && lines[t] != "#")
            texts.problem(static_cast<long>(t) + 1, "a terminator line is not '#' alone");
        if (t <= h + 1) {
            texts.problem(hl, "title " + std::to_string(k) + " has an empty text");
            continue;
        }
        for (std::size_t i = h + 1; i < t; ++i) {
            owner[i] = k;
            const long at = static_cast<long>(i) + 1;
            texts.glyphLine(i, font, kRowPixels, kTextWidth, "text line", true);
            if (const auto other = headerIn(lines[i]))
                texts.problem(at, "a text line holds the header '" + titleHeader(*other) + "'");
            const std::string_view trimmed = text::Trim(lines[i]);
            if (!trimmed.empty() && trimmed.back() == '$')
                texts.problem(
                    at, "a text line whose first character read is '$': printing all titles would take it "
                        "for a header");
        }
        // At least one text line exists here, since t is h + 2 or more. Its index is t - 1, so its
        // line number is t.
        const std::string& last = lines[t - 1];
        if (font && font->width(last, kRowPixels) > kFullLineWidth && !endsSentence(last))
            texts.problem(static_cast<long>(t),
                          "the last line of title " + std::to_string(k) +
                              " is full-width and ends no sentence: saving all titles would "
                              "join the terminator to its paragraph and drop it");
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines between the texts are allowed.
        if (owner[i] || text::Trim(lines[i]).empty())
            continue;
        const auto k = headerIn(lines[i]);
        // The first pass claims only the first header of each number. With 5 titles, a second "- 3
        // $" is a stray line, while "- 7 $" begins a text that has no title.
        if (!k || *k <= count) {
            texts.problem(static_cast<long>(i) + 1, "a line outside every title's text");
            continue;
        }
        // A whole text without a title: reported once, at its header.
        texts.problem(static_cast<long>(i) + 1, "a text for title " + std::to_string(*k) + ", which " +
                                                    titles.name() + " does not have");
        // Stops on the line with '#', and the loop's own step then moves past it. Without a '#' it
        // stops on the last line.
        while (i + 1 < lines.size() && lines[i].find('#') == std::string::npos)
            ++i;
    }
}

}  // namespace zc::texts
