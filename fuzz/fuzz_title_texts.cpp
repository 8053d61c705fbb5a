// The topic readers' texts files: the body of any title number (between its "- k $" header and the next '#'
// line), and the greedy wrap of English paragraphs at any width.
#include <QByteArray>

#include <algorithm>

#include "fuzz_util.h"
#include "readers/title_texts.h"

namespace {

// Counts the bytes that are not spaces, since the wrap may drop spaces where it breaks a row but
// nothing else.
std::size_t letters(const QByteArray& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return c != ' '; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int k = static_cast<int>(input.byte()) - 2;
    const int unit = 1 + input.byte() % 12;
    const int maxWidth = input.byte();
    std::vector<QByteArray> texts;
    for (const std::string& l : input.lines())
        texts.emplace_back(l.data(), static_cast<qsizetype>(l.size()));

    const std::vector<QByteArray> body = readers::titleBody(texts, k);
    fuzz::check(std::none_of(body.begin(), body.end(), [](const QByteArray& l) { return l.contains('#'); }),
                "a body runs over its terminator");
    // An empty body is skipped because std::search finds an empty range at once, which would prove
    // nothing.
    if (!body.empty()) {
        // The body must appear as consecutive, unaltered lines of the input.
        const auto at = std::search(texts.begin(), texts.end(), body.begin(), body.end());
        fuzz::check(at != texts.end(), "a body that is not a run of the file's lines");
    }

    // Width is bytes times unit: at unit 5 a pane of 42 holds 8 bytes.
    const auto width = [unit](std::string_view s) { return static_cast<double>(s.size() * static_cast<std::size_t>(unit)); };
    const std::vector<QByteArray> rows = readers::wrapGreedy(texts, maxWidth, width);
    std::size_t in = 0, out = 0;
    for (QByteArray p : texts) {
        // p is a copy, so texts stays as the wrap saw it. Trailing carriage returns are not
        // expected in the rows, yet letters would count them, so they are removed before counting.
        while (!p.isEmpty() && (p.back() == '\r' || p.back() == ' '))
            p.chop(1);
        in += letters(p);
    }
    for (const QByteArray& r : rows) {
        out += letters(r);
        // A single byte can be wider than the pane, as with unit 12 and width 5. Such a row is
        // accepted, since it cannot be broken further.
        fuzz::check(width(std::string_view(r.constData(), static_cast<std::size_t>(r.size()))) <= maxWidth || r.size() == 1, "a row wider than the pane");
    }
    fuzz::check(in == out, "characters lost or added by the wrap");
    return 0;
}
