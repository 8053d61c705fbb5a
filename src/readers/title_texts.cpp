/*
 * Cuts one title's body out of a texts file already split into lines, draws the play order of the
 * sayings, and adapts QByteArray text to wrapEnglish. Nothing is kept between calls: the caller
 * holds the order and the position in it.
 */
#include "readers/title_texts.h"

#include "readers/english_wrap.h"

#include <QList>

#include <algorithm>

namespace readers {

// The dash and the spaces are part of the match, so title 1 is not found inside "- 11 $".
QByteArray titleHeader(int k) { return "- " + QByteArray::number(k) + " $"; }

std::vector<QByteArray> titleBody(const std::vector<QByteArray>& texts, int k) {
    const QByteArray header = titleHeader(k);
    std::size_t start = 0, first = 1;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].contains(header)) {
            start = i;
            first = i + 1;
            break;
        }
    for (std::size_t i = start; i < texts.size(); ++i)
        if (texts[i].contains('#')) {
            if (first >= i) return {};
            return {texts.begin() + static_cast<std::ptrdiff_t>(first), texts.begin() + static_cast<std::ptrdiff_t>(i)};
        }
    return {};
}

std::vector<int> makeSayingOrder(std::mt19937& random) {
    std::vector<int> order(kSayings, 0);
    std::uniform_int_distribution<int> draw(0, kSayings);
    for (int& place : order) {
        int n = 0;
        // 0 is always among the cleared places, so it is never kept.
        do n = draw(random);
        while (std::find(order.begin(), order.end(), n) != order.end());
        place = n;
    }
    return order;
}

int nextSaying(int index) { return index >= kSayings ? 1 : index + 1; }
int previousSaying(int index) { return index <= 1 ? kSayings : index - 1; }

std::vector<QByteArray> wrapGreedy(const std::vector<QByteArray>& paragraphs, int maxWidth,
                                   const TextAdvance& advance) {
    std::vector<std::string> lines;
    for (const QByteArray& p : paragraphs) lines.emplace_back(p.constData(), static_cast<std::size_t>(p.size()));
    std::vector<QByteArray> out;
    for (const std::string& line : wrapEnglish(lines, maxWidth, advance))
        out.emplace_back(line.data(), static_cast<qsizetype>(line.size()));
    return out;
}

}  // namespace readers
