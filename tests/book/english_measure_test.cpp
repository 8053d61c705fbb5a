// The translation pane's quick English measure against the font's own measure of whole lines: the same
// widths for every line the word wrap tries, so every translation of the demo title is laid out alike.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "book/english_measure.h"
#include "book/layout/zerbin_form_layout.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "readers/english_wrap.h"
#include "ui/glyph_text.h"

namespace book {
namespace {

TEST(EnglishMeasure, LaysOutEveryTranslationAsTheWholeLineMeasureDoes) {
    const QFontMetrics fm(ui::titleFont(ui::kTahoma, 16));
    int mismatches = 0, calls = 0;
    EnglishMeasure quick;
    const auto exact = [&](std::string_view s) {
        const int w = fm.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
        ++calls;
        if (quick(s) != w)
            ++mismatches;
        return w;
    };
    int files = 0;
    for (int d = 0; d < content::kSupplicationCount; ++d) {
        const auto lines =
            content::tryReadLines(content::bookPath(ZERBIN_DEMO_TITLE, content::BookFile::English, d));
        if (!lines)
            continue;
        ++files;
        EnglishMeasure fresh;
        EXPECT_EQ(readers::wrapEnglish(*lines, layout::TZerbinForm::EngRichEdit.width(), exact),
                  readers::wrapEnglish(*lines, layout::TZerbinForm::EngRichEdit.width(), fresh))
            << "supplication " << d;
    }
    EXPECT_GT(files, 80);
    EXPECT_EQ(mismatches, 0) << "of " << calls;
}

} // namespace
} // namespace book
