#include "readers/title_texts.h"

#include <QList>

#include <algorithm>

namespace readers {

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

namespace {

// Pieces of a word that does not fit on a line of its own: as many characters as fit, at least one.
void breakWord(const QByteArray& word, int maxWidth, const std::function<int(const QByteArray&)>& width,
               std::vector<QByteArray>& out, QByteArray& rest) {
    rest = word;
    while (width(rest) > maxWidth && rest.size() > 1) {
        int n = 1;
        while (n < rest.size() && width(rest.left(n + 1)) <= maxWidth) ++n;
        out.push_back(rest.left(n));
        rest = rest.mid(n);
    }
}

}  // namespace

std::vector<QByteArray> wrapGreedy(const std::vector<QByteArray>& paragraphs, int maxWidth,
                                   const std::function<int(const QByteArray&)>& width) {
    std::vector<QByteArray> out;
    for (const QByteArray& paragraph : paragraphs) {
        QByteArray line;
        bool any = false;
        for (const QByteArray& word : paragraph.split(' ')) {
            if (word.isEmpty() && any) continue;  // runs of spaces break once
            const QByteArray joined = any ? line + ' ' + word : word;
            if (width(joined) <= maxWidth) {
                line = joined;
                any = true;
                continue;
            }
            if (any) out.push_back(line);
            breakWord(word, maxWidth, width, out, line);
            any = true;
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace readers
