// The find-next scan over any lines with any query in every mode, run to the end of the scope; and the
// index-list search. Every hit lies inside its line and passes the test it was found by, the cursor only
// moves on, and the scan ends.
#include "book/list_search.h"
#include "fuzz_util.h"
#include "readers/search_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t flags = input.byte();
    readers::ScanQuery query;
    query.script = flags & 1 ? readers::ScanScript::English : readers::ScanScript::Glyph;
    query.mode = flags & 2 ? readers::MatchMode::Exact : readers::MatchMode::Similar;
    query.alef = flags & 4 ? text::AlefMatching::Exact : text::AlefMatching::Fold;
    query.text = std::string(input.line());
    const std::vector<std::string> lines = input.lines();

    std::size_t windows = 1;
    for (const std::string& l : lines)
        windows += readers::lineWords(l, query.script).size();
    readers::ScanCursor cursor;
    std::size_t presses = 0;
    while (const auto hit = readers::scanNext(lines, query, cursor)) {
        fuzz::check(++presses <= windows, "the scan does not end");
        fuzz::check(hit->line >= 0 && hit->line < static_cast<int>(lines.size()), "a hit outside the scope");
        const std::string& line = lines[static_cast<std::size_t>(hit->line)];
        fuzz::check(hit->word >= 0 &&
                        hit->word < static_cast<int>(readers::lineWords(line, query.script).size()),
                    "a hit word outside its line");
        fuzz::check(hit->offset >= 0 && hit->offset <= static_cast<int>(line.size()), "a hit offset past its line");
        const int prefix = readers::visualPrefixLength(line, *hit);
        fuzz::check(prefix >= 0 && prefix <= static_cast<int>(line.size()), "a highlight outside its line");
        fuzz::check(hit->spills || hit->firstPart == hit->hit, "a hit on one line with a second part");
        fuzz::check(readers::windowMatches(hit->hit, query), "a hit that does not pass its own test");
        fuzz::check((cursor == readers::ScanCursor{hit->line, hit->word + 1}), "the cursor did not move on");
    }
    fuzz::check(cursor == readers::ScanCursor{}, "the cursor not made fresh at the end");

    const int position = static_cast<int>(flags >> 3) - 2;
    const int next = book::findNextEntry(lines, position, query.text, query.alef, flags & 8 ? 4 : 0);
    fuzz::check(next == -1 || (next > position && next < static_cast<int>(lines.size())),
                "an index hit outside the list");
    return 0;
}
