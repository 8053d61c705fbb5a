/*
 * Builds the lines of the saved book text. supplicationSet turns the user's choice into a list of
 * numbers, and bookSaveLines writes the banner and then the ticked parts of those supplications,
 * reading their lines through src.read. The Arabic parts are joined into paragraphs while still in
 * their stored glyph form, which is what the measure callbacks are given, and converted to Windows
 * Arabic afterwards. Swapping these two steps would measure the wrong characters.
 */
#include "book/book_save.h"

#include "book/glossary_terms.h"
#include "readers/title_save_text.h"
#include "text/export.h"

namespace book {

namespace {

const std::string kRule50(50, '-');

// A number outside the list gives an empty title, so the heading is still written, without a name.
std::string titleOf(const SaveSource& src, int doaa) {
    return doaa >= 0 && static_cast<std::size_t>(doaa) < src.titles.size() ? src.titles[static_cast<std::size_t>(doaa)]
                                                                            : std::string();
}

}  // namespace

// One escaped byte per letter, so the result does not depend on the encoding in which this source
// is stored.
std::string bookArabicName() { return "\xD5\xCD\xED\xDD\xC9 \xC3\xCF\xDA\xED\xC9 \xD2\xD1\xC8\xED\xE4"; }

// title is in glyph form and is converted here. which indexes the names directly and must be 1 to
// 3.
std::string commentaryHeading(int which, const std::string& title) {
    // The commentators' names: 10, 8 and 5 characters.
    static const char* const kNames[3] = {"\xC7\xC8\xE4 \xC7\xE1\xD1\xC7\xE6\xED", "\xC3\xC8\xE6 \xE4\xD5\xED\xD1",
                                          "\xC7\xE1\xC8\xDF\xD1"};
    // The second heading has no space after its slash, so the word that follows touches it.
    const std::string separator = which == 2 ? " /" : " / ";
    return text::SaveTahomaString(title) + separator + "\xD4\xD1\xCD " + kNames[which - 1];
}

std::string englishHeading(int doaa) { return "English / The supplication: " + std::to_string(doaa); }

// For This, current is taken as it is, without a range check. For Some, a number beyond the end of
// selected counts as not chosen, and the result may be empty.
std::vector<int> supplicationSet(DoaaChoice choice, int current, const std::vector<bool>& selected) {
    std::vector<int> out;
    if (choice == DoaaChoice::This) {
        out.push_back(current);
    } else {
        // Counting upwards gives increasing order, whatever order the numbers were ticked in.
        for (int n = 0; n < content::kSupplicationCount; ++n)
            if (choice == DoaaChoice::All || (static_cast<std::size_t>(n) < selected.size() && selected[static_cast<std::size_t>(n)]))
                out.push_back(n);
    }
    return out;
}

std::vector<std::string> bookSaveLines(const std::vector<int>& doaas, const PartChecks& parts, const SaveSource& src) {
    std::vector<std::string> out{readers::saveArabicProductLine(), readers::saveEnglishProductLine(),
                                 readers::saveAddressLine(), readers::saveRuleLine()};
    static constexpr content::BookFile kFiles[5] = {content::BookFile::Text, content::BookFile::Commentary1,
                                                    content::BookFile::Commentary2, content::BookFile::Commentary3,
                                                    content::BookFile::English};
    for (int doaa : doaas) {
        for (int k = 0; k < 5; ++k) {
            if (!parts[static_cast<std::size_t>(k)]) continue;
            const auto lines = src.read(kFiles[k], doaa);
            // A part without a file leaves no trace, neither heading nor rules.
            if (!lines) continue;
            if (k == 0) {
                out.push_back(bookArabicName());
                out.push_back(text::SaveOthmaniString(titleOf(src, doaa)));
            } else if (k < 4) {
                // k is also the commentary's number, because kFiles has the three commentaries at
                // 1 to 3.
                out.push_back(commentaryHeading(k, titleOf(src, doaa)));
            } else {
                out.push_back(englishHeading(doaa));
            }
            out.push_back(kRule50);
            out.push_back(kRule50);
            if (k == 0) {
                std::vector<std::string> plain;
                plain.reserve(lines->size());
                // Mostalahat is applied before the lines are joined, so the widths are measured on
                // its result.
                for (const std::string& l : *lines) plain.push_back(Mostalahat(l));
                for (const std::string& p : readers::reflowParagraphs(plain, kTextFullWidth, src.textWidth))
                    out.push_back(text::SaveOthmaniString(p));
            } else if (k < 4) {
                for (const std::string& p : readers::reflowParagraphs(*lines, kCommentaryFullWidth, src.commentaryWidth))
                    out.push_back(text::SaveTahomaString(p));
            } else {
                // The translation's lines are neither joined nor converted.
                out.insert(out.end(), lines->begin(), lines->end());
            }
            out.emplace_back();
        }
    }
    return out;
}

}  // namespace book
