#pragma once
// book::EnglishMeasure: the width of English text in the translation pane's font (Tahoma, 12 points), as the
// pane's word wrap asks for it — once for every candidate line, each one word longer than the last. Shaping
// every candidate again made laying out a translation cost milliseconds per supplication; the width is
// instead the sum of the words' own widths (kept once measured) and the spaces between them. The font has
// no kerning or ligatures across a space, so the sum is the width of the whole line.

#include <QFontMetricsF>

#include <string>
#include <string_view>
#include <unordered_map>

namespace book {

class EnglishMeasure {
  public:
    EnglishMeasure();
    int operator()(std::string_view s);

  private:
    QFontMetricsF m_metrics;
    qreal m_space;
    std::unordered_map<std::string, qreal> m_words;
};

} // namespace book
