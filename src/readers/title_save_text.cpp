/*
 * Composes the lines of a saved file as code page 1256 bytes. titleSaveLines puts a banner first,
 * then either copies the English file or joins stored glyph lines back into paragraphs and
 * converts each one. Joining comes before conversion because the measure works on glyph text.
 * Nothing is kept between calls.
 */
#include "readers/title_save_text.h"

#include "content/maker.h"
#include "text/cp1256.h"
#include "text/export.h"

namespace readers {

namespace {

std::string arabic(std::u32string_view s) { return text::encodeCp1256(s); }

std::vector<std::string> asStrings(const std::vector<QByteArray>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const QByteArray& l : lines) out.push_back(l.toStdString());
    return out;
}

std::string trimmed(const std::string& s) { return QByteArray::fromStdString(s).trimmed().toStdString(); }

// The prefix must already be code page 1256, as only the title is converted here. \xAB and \xBB
// are « and » in that code page. An out-of-range k gives an empty title.
std::string header(const std::string& prefix, const std::vector<QByteArray>& titles, int k) {
    const std::string title =
        k >= 1 && k <= static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(k - 1)].toStdString() : std::string();
    return "\xAB" + prefix + text::SaveTahomaString(title) + "\xBB";
}

}  // namespace

std::string saveArabicProductLine() {
    return arabic(content::maker::kProductArabic) + std::string(20, ' ') + arabic(U"إنتاج: ") +
           arabic(content::maker::kPublisherArabic);
}

std::string saveEnglishProductLine() {
    return std::string(content::maker::kProductEnglish) + std::string(13, ' ') + "Produced by: " +
           std::string(content::maker::kPublisherEnglish);
}

std::string saveAddressLine() {
    return "Internet: " + std::string(content::maker::kWebAddress) + std::string(5, ' ') + "E-Mail: " +
           std::string(content::maker::kMailAddress);
}

std::string saveRuleLine() { return std::string(73, '-'); }

std::string sayingsHeaderPrefix(const QByteArray& topicName) {
    return text::SaveTahomaString(topicName.toStdString()) + " / ";
}

std::string makerHeaderPrefix() { return arabic(U"عن دار زربين") + " / "; }

std::vector<std::string> titleSaveLines(const TitleSaveInput& in, const LineMeasure& measure) {
    std::vector<std::string> out;
    if (in.english) {
        // The whole English file, whatever the scope: the English text is the topic's, not a title's.
        out = {saveEnglishProductLine(), saveAddressLine(), saveRuleLine()};
        for (const QByteArray& l : in.englishFile) out.push_back(l.toStdString());
    } else {
        out = {saveArabicProductLine(), saveEnglishProductLine(), saveAddressLine(), saveRuleLine()};
        if (!in.allTitles) {
            out.push_back(header(in.headerPrefix, in.titles, in.titleNum));
            for (const std::string& p : reflowParagraphs(asStrings(in.page), kSaveFullWidth, measure))
                out.push_back(text::SaveTahomaString(p));
        } else {
            int next = 1;
            // A paragraph whose trimmed text starts with '#' becomes an empty line. One that
            // starts with '$' after conversion becomes a header, and next counts these: the third
            // takes titles[2]. The titles must therefore stand in the same order as their markers
            // in the texts.
            for (const std::string& p : reflowParagraphs(asStrings(in.texts), kSaveFullWidth, measure)) {
                const std::string t = trimmed(p);
                std::string line = !t.empty() && t[0] == '#' ? std::string() : text::SaveTahomaString(p);
                if (!line.empty() && line[0] == '$') line = header(in.headerPrefix, in.titles, next++);
                out.push_back(line);
            }
        }
    }
    // Drops one empty line at the end, not a run of them: two empty last lines leave one.
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

}  // namespace readers
