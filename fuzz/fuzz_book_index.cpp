// The book's index records (commentary starts, sub-subject links, subject places, word occurrences, title
// captions, place entries) read from any line, with the entries they make read back.
#include <algorithm>
#include <string>

#include "book/book_index.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int doaa = input.byte() % 90;
    for (const std::string& line : input.lines()) {
        // Only the value has to survive the round trip; the line may spell the number differently
        // from std::to_string.
        if (const auto v = book::parseNumber(line))
            fuzz::check(book::parseNumber(std::to_string(*v)) == v, "a number does not read back");

        const auto slashes = static_cast<int>(std::count(line.begin(), line.end(), '/'));
        // Fields count from 1 and n slashes separate n + 1 of them. For a line with one slash, n
        // runs from 0 to 3: fields 1 and 2 may give a start, while 0 and 3 lie just outside and
        // must give 0.
        for (int n = 0; n <= slashes + 2; ++n) {
            const int start = book::GetSharhLinesNumber(line, n);
            fuzz::check((n >= 1 && n <= slashes + 1) || start == 0, "a commentary start outside the fields");
        }
        const auto subs = book::subSubjectNumbers(line);
        // An upper bound only, because a field need not yield a number.
        fuzz::check(static_cast<int>(subs.size()) <= slashes + 1, "more sub-subjects than fields");
        fuzz::check(std::all_of(subs.begin(), subs.end(), [](int s) { return s >= 1; }), "sub-subject below 1");

        const auto dashes = std::count(line.begin(), line.end(), '-');
        const auto places = book::subjectPlaces(line);
        fuzz::check(static_cast<long>(places.size()) <= dashes + 1, "more places than fields");
        for (const book::Place& p : places) {
            fuzz::check(p.doaa >= 0 && p.page >= 1, "a place out of range");
            // -1 can never equal p.doaa, which was just checked to be at least 0, so a split that
            // reports success without setting back fails too.
            int back = -1;
            std::string shown;
            fuzz::check(book::splitPlaceEntry(book::subjectPlaceEntry(p, line), back, shown) && back == p.doaa,
                        "a place entry does not split back");
            fuzz::check(book::leadingNumber(shown) == p.page, "a place caption does not give its page");
        }

        const auto occurrences = book::occurrenceNumbers(line);
        // Each occurrence must account for at least six bytes of the line, so 17 bytes can give no
        // more than two.
        fuzz::check(occurrences.size() <= line.size() / 6, "more occurrences than fields");
        for (int c : occurrences) {
            fuzz::check(c >= 0 && c <= 99999, "an occurrence out of five digits");
            // pageOfLine counts pages from 0 and the caption shows them from 1, hence the + 1.
            fuzz::check(book::leadingNumber(book::wordPlaceEntry(c, line)) == book::pageOfLine(c) + 1,
                        "a word place caption does not give its page");
        }

        const std::string caption = book::titleCaption(line, doaa);
        // The caption may only cut the title's tail: same bytes from the start, never longer.
        fuzz::check(caption.size() <= line.size() && line.compare(0, caption.size(), caption) == 0,
                    "a caption is not a prefix of its title");
        int d = 0;
        std::string shown;
        // Here the raw line stands in for an entry. It may be refused, but if it splits, the shown
        // part must be strictly shorter than the whole.
        if (book::splitPlaceEntry(line, d, shown))
            fuzz::check(shown.size() < line.size(), "a split entry grew");
        (void)book::leadingNumber(line);
    }
    return 0;
}
