// Glossary markup of a text line ('$'n'$'term#words tokens) with any glossary: the markup always goes, the
// terms placed on the row carry none, and a hint is a glossary line.
#include <algorithm>

#include "book/glossary_terms.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int unit = 1 + input.byte() % 12;
    const std::string line(input.line());
    const std::vector<std::string> glossary = input.lines();

    const std::string shown = book::Mostalahat(line);
    const bool marked = line.find('$') != std::string::npos;
    fuzz::check(shown.find('$') == std::string::npos, "markup left on the screen");
    fuzz::check(marked || shown == line, "a line without markup changed");
    fuzz::check(book::DelMos(line).find('$') == std::string::npos, "DelMos left a '$'");

    const auto terms = book::placeTerms(line, 600, [unit](std::string_view s) { return fuzz::width(s, unit); });
    fuzz::check(marked == !terms.empty(), "terms placed without markup or markup without terms");
    for (const book::TermOverlay& t : terms) {
        fuzz::check(t.caption.find('$') == std::string::npos, "a term caption shows markup");
        fuzz::check(!t.token.empty() && t.token.front() == '$', "a term token does not start its mark");
        if (const auto hint = book::MosHint(t.token, glossary))
            fuzz::check(std::find(glossary.begin(), glossary.end(), *hint) != glossary.end(),
                        "a hint that is not in the glossary");
        (void)book::GetNumMos(t.token);
    }
    return 0;
}
