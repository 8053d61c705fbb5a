/*
 * Adds up cached word widths, so a candidate line longer by one word has only that word left to
 * measure.
 */
#include "book/english_measure.h"

#include <QtMath>

#include "ui/glyph_text.h"

namespace book {

EnglishMeasure::EnglishMeasure() : m_metrics(ui::titleFont(ui::kTahoma, 16)) {
    m_space = m_metrics.horizontalAdvance(QLatin1Char(' '));
}

int EnglishMeasure::operator()(std::string_view s) {
    qreal total = 0;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t sp = std::min(s.find(' ', start), s.size());
        const std::string word(s.substr(start, sp - start));
        if (!word.empty()) {
            auto it = m_words.find(word);
            if (it == m_words.end())
                it = m_words
                         .emplace(word, m_metrics.horizontalAdvance(QString::fromLatin1(
                                            word.data(), static_cast<qsizetype>(word.size()))))
                         .first;
            total += it->second;
        }
        // Repeated and trailing spaces count too: two spaces in a row give an empty word, skipped
        // above, and two advances.
        if (sp < s.size())
            total += m_space;
        start = sp + 1;
    }
    // Rounding once keeps fractions from piling up word by word.
    return qRound(total);
}

} // namespace book
