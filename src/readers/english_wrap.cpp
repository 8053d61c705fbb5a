#include "readers/english_wrap.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace readers {

int pixelWidth(double advance) { return static_cast<int>(std::floor(advance + 0.5)); }

namespace {

// Words longer than this are looked at character by character before they are shaped whole: no word of a text
// is that long, and shaping a damaged file's endless words whole would cost the file's length for nothing.
constexpr std::size_t kLongWord = 256;

// The advances a wrap needs, each text measured once: the words (they repeat through a text) and, for words
// too wide for a row, the single characters.
class Advances {
public:
    explicit Advances(const TextAdvance& advance) : m_advance(advance), m_space(advance(" ")) {}
    double space() const { return m_space; }
    double word(std::string_view w) {
        const auto it = m_words.find(w);
        if (it != m_words.end()) return it->second;
        const double a = m_advance(w);
        m_words.emplace(std::string(w), a);
        return a;
    }
    double character(char c) {
        std::optional<double>& a = m_chars[static_cast<unsigned char>(c)];
        if (!a) a = m_advance(std::string_view(&c, 1));
        return *a;
    }
    double characters(std::string_view s) {
        double sum = 0;
        for (char c : s) sum += character(c);
        return sum;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    const TextAdvance& m_advance;
    const double m_space;
    std::unordered_map<std::string, double, Hash, std::equal_to<>> m_words;
    std::array<std::optional<double>, 256> m_chars;
};

class ParagraphWrap {
public:
    ParagraphWrap(int maxWidth, Advances& advances, std::vector<std::string>& out)
        : m_maxWidth(maxWidth), m_advances(advances), m_out(out) {}

    void run(std::string_view p) {
        std::size_t i = 0;
        while (i < p.size()) {
            const std::size_t spaceAt = p.find(' ', i);
            const std::size_t end = spaceAt == std::string_view::npos ? p.size() : spaceAt;
            const std::string_view word = p.substr(i, end - i);
            i = end == p.size() ? end : end + 1;
            if (word.empty()) continue;  // a run of spaces breaks once; spaces before the first word go
            if (!m_line.empty()) {
                const double candidate = m_lineAdvance + m_advances.space() + m_advances.word(word);
                if (pixelWidth(candidate) <= m_maxWidth) {
                    m_line += ' ';
                    m_line += word;
                    m_lineAdvance = candidate;
                    continue;
                }
                flush();
            }
            startLine(word);
        }
        flush();
    }

private:
    bool fitsAlone(std::string_view word) {
        // Kerning never takes half a word's width away, so a long word whose characters add up to more than
        // twice the row cannot fit it.
        if (word.size() > kLongWord && pixelWidth(m_advances.characters(word)) > 2 * m_maxWidth) return false;
        return pixelWidth(m_advances.word(word)) <= m_maxWidth;
    }

    // The word begins a row; one too wide for a row of its own is cut where the row is full (at least one
    // character a row), and what is left of it begins the row after.
    void startLine(std::string_view word) {
        if (fitsAlone(word)) {
            m_line = word;
            m_lineAdvance = m_advances.word(word);
            return;
        }
        bool first = true;
        while (!word.empty()) {
            double sum = 0;
            std::size_t n = 0;
            while (n < word.size()) {
                const double next = sum + m_advances.character(word[n]);
                if (n > 0 && pixelWidth(next) > m_maxWidth) break;
                sum = next;
                ++n;
            }
            // The whole word, measured whole, did not fit: its first row leaves at least its last character.
            if (first && n == word.size() && n > 1) sum -= m_advances.character(word[--n]);
            first = false;
            if (n == word.size() && pixelWidth(sum) <= m_maxWidth) {
                m_line = word;
                m_lineAdvance = sum;
                return;
            }
            m_out.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
        }
    }

    void flush() {
        m_out.push_back(std::move(m_line));
        m_line.clear();
        m_lineAdvance = 0;
    }

    const int m_maxWidth;
    Advances& m_advances;
    std::vector<std::string>& m_out;
    std::string m_line;
    double m_lineAdvance = 0;
};

}  // namespace

std::vector<std::string> wrapEnglish(const std::vector<std::string>& paragraphs, int maxWidth,
                                     const TextAdvance& advance) {
    std::vector<std::string> out;
    Advances advances(advance);
    for (const std::string& p : paragraphs) {
        std::string_view s = p;
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
        ParagraphWrap(maxWidth, advances, out).run(s);
    }
    return out;
}

}  // namespace readers
