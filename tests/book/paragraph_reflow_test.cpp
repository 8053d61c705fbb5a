// Re-flowing screen lines into paragraphs: the width rule (strictly wider than the limit), the sentence
// marks that close a paragraph, and the visual order of joined lines.
#include <gtest/gtest.h>

#include "readers/paragraph_reflow.h"
#include "text/glyph_table.h"

namespace {

// Widths given per line: "F..." lines are full (600 px), "S..." short (300 px), "E..." exactly 578 px.
int widthOf(std::string_view line) {
    const std::size_t at = line.find_first_of("FES");
    const char kind = at == std::string_view::npos ? 'S' : line[at];
    return kind == 'F' ? 600 : kind == 'E' ? 578 : 300;
}

struct Case {
    const char* why;
    std::vector<std::string> lines;
    std::vector<std::string> paragraphs;
};

class ReflowCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReflowCases, JoinsLinesIntoParagraphs) {
    const Case& c = GetParam();
    EXPECT_EQ(readers::reflowParagraphs(c.lines, 578, widthOf), c.paragraphs) << c.why;
}

const std::string kQuestion = std::string(1, static_cast<char>(text::code::arabicQuestion)) + "F2";

const Case kCases[] = {
    {"three full lines and a short one make one paragraph, later lines to the left",
     {"F1", "F2", "F3", "S4"}, {"S4 F3 F2 F1"}},
    {"a full line starting with a full stop closes its paragraph", {"F1", ".F2", "F3", "S4"}, {".F2 F1", "S4 F3"}},
    {"exclamation and colon close too", {"!F1", ":F2"}, {"!F1", ":F2"}},
    {"the Arabic question mark closes", {kQuestion, "S3"}, {kQuestion, "S3"}},
    {"leading blanks are skipped before the mark", {"  .F1", "S2"}, {"  .F1", "S2"}},
    {"a line exactly at the limit is not full", {"E1", "F2", "S3"}, {"E1", "S3 F2"}},
    {"a paragraph open at the end is kept", {"S1", "F2", "F3"}, {"S1", "F3 F2"}},
    {"no lines, no paragraphs", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReflowCases, ::testing::ValuesIn(kCases));

}  // namespace
