/*
 * Lays out the texts of supplications 0 to 83, writes them with their titles, translations,
 * commentaries and indexes as numbered data files, then makes the recitations and their page
 * markers. BookBuilder::build sets the order, which matters: buildSupplication fills the word
 * index, subject index, commentary page index and page texts that writeIndexes and
 * buildRecitations read afterwards. The facts gathered for each text page also feed the three
 * commentaries. Text is laid out on one thread; only the reciter runs on several. Text that fails
 * a check ends the build with a std::runtime_error.
 */
#include "book/book_builder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "book/arabic_words.h"
#include "book/book_sources.h"
#include "book/commentary_writer.h"
#include "book/composer.h"
#include "book/glossary_matcher.h"
#include "book/glyph_measure.h"
#include "book/line_breaker.h"
#include "content/line_file.h"
#include "book/page_markers.h"
#include "book/subject_index.h"
#include "book/term_markup.h"
#include "book/word_index.h"
#include "text/cp1256.h"

namespace zc::book {
namespace {

// Pane geometry of the reader: the text labels are 594 pixels wide in TolvaneOthmani at 32 pixels and show one
// space on either side of the line; the commentary labels are 594 wide in TolvaneTahoma at 16 pixels. Saving
// takes a text line wider than 578 (a commentary line wider than 586) as continued by the next one.
constexpr int kPaneWidth = 594;
constexpr int kTextFullAbove = 578;
constexpr int kCommentaryFullAbove = 586;
constexpr int kLinesPerPage = 4;
// Page starts to use while no recitation can be made (the speaker returned nothing).
constexpr double kFallbackPageSeconds = 12.0;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The kashidas only stretch a line to its width, so the word index, the page facts and the recited
// text get the words without them.
std::u32string withoutKashida(std::u32string s) {
    std::erase(s, kKashida);
    return s;
}

// Glyph bytes that would mean something else to the reader: Othmani ligature codes in text shown in
// TolvaneTahoma (normalisation would spell them out), markup characters outside markup.
void requireClean(const std::string& glyphs, bool othmani, const std::string& where) {
    for (char c : glyphs) {
        const auto b = static_cast<text::Byte>(c);
        const text::OthmaniLigature* lig = text::othmaniLigatureOf(b);
        if (b == '#' || b == '$' || (lig && !othmani))
            throw std::runtime_error("book: " + where + " holds glyph code " + std::to_string(b));
    }
}

// Lets through bytes 32 to 127 and returns the string unchanged; a tab, a line break or any UTF-8
// sequence beyond ASCII throws.
std::string asciiLine(const std::string& s, const std::string& where) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 128 || static_cast<unsigned char>(c) < 32)
            throw std::runtime_error("book: " + where + " is not plain 8-bit text: " + s);
    return s;
}

// Built for a single run: build() appends to the page index and the statistics, so a second call
// would add to the first one's results. The context and the reciter are held by reference and must
// outlive the builder.
class BookBuilder {
public:
    // Members are initialised in the order of their declaration, and that order counts here:
    // textStyle() already measures a space with m_othmani, and the composer, the writer and the
    // indexes are built from m_sources. m_pageIndex gets one list per commentary, m_pages one
    // entry for each number from 0 to 83.
    BookBuilder(const BuildContext& context, const Reciter& reciter)
        : m_context(context), m_reciter(reciter), m_sources(BookSources::load(context.sources / "book")),
          m_othmani(context.fonts / "TOthmani.TTF", 32), m_tahoma(context.fonts / "TolvaneT.ttf", 16),
          m_text(textStyle()), m_commentary(commentaryStyle()), m_composer(m_sources, m_text),
          m_glossary(m_sources.glossary), m_writer(m_sources), m_words(m_sources.stopwords), m_subjects(m_sources),
          m_pageIndex(3), m_pages(84) {}

    BookStats build() {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<std::string> titles;
        for (const Title& t : m_sources.titles) {
            // A title with a number above zero ends in a space and that number; title 0 gets the
            // glyph text alone.
            titles.push_back(lineGlyphs(t.arabic) + (t.number > 0 ? " " + std::to_string(t.number) : ""));
            requireClean(titles.back(), false, "title " + std::to_string(t.number));
        }
        content::writeLines(dataFile(m_context, 184), titles);
        for (int n = 0; n < 84; ++n) buildSupplication(n);
        writeIndexes();
        const auto t1 = std::chrono::steady_clock::now();
        buildRecitations();
        const auto t2 = std::chrono::steady_clock::now();
        m_stats.textSeconds = std::chrono::duration<double>(t1 - t0).count();
        m_stats.recitationSeconds = std::chrono::duration<double>(t2 - t1).count();
        return m_stats;
    }

private:
    // The width function captures this, so the style is good only while the builder lives at the
    // same address.
    LineStyle textStyle() const {
        LineStyle s;
        s.width = [this](std::string_view g) { return m_othmani.width(g); };
        // The line's visible glyphs fit with the space on its right; the one on its left may fall outside.
        s.maxWidth = kPaneWidth - m_othmani.width(" ");
        s.fullAbove = kTextFullAbove;
        s.ligatures = true;
        s.maxKashidasPerWord = 4;
        return s;
    }
    // Ligatures are not switched on here as they are for the text: requireClean refuses Othmani
    // ligature codes in commentary lines.
    LineStyle commentaryStyle() const {
        LineStyle s;
        s.width = [this](std::string_view g) { return m_tahoma.width(g); };
        s.maxWidth = kPaneWidth;
        s.fullAbove = kCommentaryFullAbove;
        return s;
    }

    void buildSupplication(int n) {
        const ComposedText text = m_composer.compose(n);
        std::vector<LaidLine> lines;
        for (const Paragraph& p : text.paragraphs)
            for (LaidLine& l : m_text.layout(p.words)) lines.push_back(std::move(l));
        // Rounds up: 8 lines make 2 pages, 9 lines make (9 + 3) / 4 = 3.
        const int pageCount = static_cast<int>((lines.size() + kLinesPerPage - 1) / kLinesPerPage);
        m_stats.lines.push_back(static_cast<int>(lines.size()));

        std::vector<std::string> stored;
        std::vector<PageFacts> facts(static_cast<std::size_t>(pageCount));
        std::vector<std::string> pageText(static_cast<std::size_t>(pageCount));
        // marked is emptied at the first line of each page, so glossary matching starts afresh
        // there. started lasts for the whole supplication, so a phrase that runs over a page break
        // is listed only on the page where it begins.
        std::set<int> marked, started;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t page = i / kLinesPerPage;
            if (i % kLinesPerPage == 0) marked.clear();
            const LaidLine& line = lines[i];
            stored.push_back(markedLine(line, m_glossary.find(line, marked)));
            // The check takes the result of Mostalahat and not the stored line, because
            // requireClean refuses '#' and '$', which the stored line uses as glossary markup.
            requireClean(Mostalahat(stored.back()), true, "text line " + std::to_string(i + 1) + " of " + std::to_string(n));
            std::vector<std::u32string> written;
            for (const LaidWord& w : line.words) {
                written.push_back(withoutKashida(w.text));
                // A negative tag means the word belongs to no phrase; otherwise the tag is an
                // index into text.phrases. insert() reports true only for the first word of each
                // tag.
                if (w.tag >= 0 && started.insert(w.tag).second)
                    facts[page].phrases.push_back(text.phrases[static_cast<std::size_t>(w.tag)]);
            }
            for (const auto& w : written) {
                facts[page].words.push_back(w);
                if (!pageText[page].empty()) pageText[page] += ' ';
                pageText[page] += text::encodeUtf8(w);
            }
            // Line numbers in the word index count from 1 through the whole supplication, not from
            // the top of each page.
            m_words.addLine(n, static_cast<int>(i) + 1, written);
        }
        content::writeLines(dataFile(m_context, 100 + n), stored);
        // Pages are counted from 1 here as well, and a phrase with a negative sub belongs to no
        // sub-subject and is left out.
        for (std::size_t p = 0; p < facts.size(); ++p)
            for (const PhraseUse& use : facts[p].phrases)
                if (use.sub >= 0) m_subjects.addPlace(use.sub, n, static_cast<int>(p) + 1);
        // Supplication 0 is not recited, so its entry stays empty. The move is the last use of
        // pageText.
        if (n > 0) m_pages[static_cast<std::size_t>(n)] = std::move(pageText);

        const Title& title = m_sources.titles[static_cast<std::size_t>(n)];
        // The first line is the heading, "Supplication 5: " and the title for number 5 but the
        // title alone for 0; then comes one line per paragraph.
        std::vector<std::string> english{asciiLine(
            n == 0 ? title.english : "Supplication " + std::to_string(n) + ": " + title.english, "translation 7" + twoDigits(n))};
        for (const Paragraph& p : text.paragraphs) english.push_back(asciiLine(p.english, "translation 7" + twoDigits(n)));
        content::writeLines(dataFile(m_context, 700 + n), english);

        for (int k = 1; k <= 3; ++k) buildCommentary(k, n, facts);
    }

    // Lays out commentary k page by page and records where each page starts. The index line holds
    // one number per text page, joined by '/': the page's first line counted from 1, or 0 for a
    // page without paragraphs. Pages of 2 lines, none and 3 lines give "1/0/3".
    void buildCommentary(int k, int n, const std::vector<PageFacts>& facts) {
        const std::vector<CommentaryPage> pages = m_writer.write(k, n, facts);
        std::vector<std::string> lines;
        std::string index;
        for (const CommentaryPage& page : pages) {
            // Must come before the page's own lines are added, since the start is taken from the
            // number of lines so far.
            index += (index.empty() ? "" : "/") + std::to_string(page.empty() ? 0 : lines.size() + 1);
            for (const CommentaryParagraph& para : page) {
                std::vector<TaggedWord> words;
                for (const auto& w : para) words.push_back({w, -1});
                for (const LaidLine& l : m_commentary.layout(words)) {
                    lines.push_back(LineBreaker::glyphs(l));
                    requireClean(lines.back(), false, "commentary " + std::to_string(k + 3) + twoDigits(n));
                }
            }
        }
        if (lines.empty()) {
            // Nothing to say on any page: no file, and every page without commentary.
            index.clear();
            // Rebuilt rather than kept, since a page with paragraphs that gave no lines has
            // already put a 1 in the index. Three pages give "0/0/0".
            for (std::size_t p = 0; p < pages.size(); ++p) index += p ? "/0" : "0";
        } else {
            content::writeLines(dataFile(m_context, (k + 3) * 100 + n), lines);
        }
        // Added even when no file is written, so that the position in the list stays the
        // supplication's number.
        m_pageIndex[static_cast<std::size_t>(k - 1)].push_back(index);
    }

    void writeIndexes() {
        const WordIndex::Files w = m_words.files();
        content::writeLines(dataFile(m_context, 185), w.words);
        content::writeLines(dataFile(m_context, 186), w.links);
        content::writeLines(dataFile(m_context, 187), w.hitDoaa);
        content::writeLines(dataFile(m_context, 188), w.hitLine);
        const SubjectIndex::Files s = m_subjects.files();
        content::writeLines(dataFile(m_context, 190), s.subjects);
        content::writeLines(dataFile(m_context, 191), s.links);
        content::writeLines(dataFile(m_context, 192), s.subNames);
        content::writeLines(dataFile(m_context, 193), s.subHits);
        std::vector<std::string> glossary;
        // Explanations keep the order of the source glossary, so line and entry go by the same
        // position.
        for (const GlossaryEntry& e : m_sources.glossary) {
            glossary.push_back(lineGlyphs(e.explanation));
            requireClean(glossary.back(), false, "glossary entry");
        }
        content::writeLines(dataFile(m_context, 189), glossary);
        content::writeLines(dataFile(m_context, 399), m_pageIndex[0]);
        content::writeLines(dataFile(m_context, 490), m_pageIndex[1]);
        content::writeLines(dataFile(m_context, 492), m_pageIndex[2]);
        for (const auto& entry : w.words) requireClean(entry, false, "word index entry");
        for (const auto& name : s.subjects) requireClean(name, false, "subject name");
        for (const auto& name : s.subNames) requireClean(name, false, "sub-subject name");
    }

    // Recitations of 1..83, at most `jobs` at a time; then their page markers.
    void buildRecitations() {
        // Sized before the threads start: each worker writes only the element of its own number,
        // so the results need no lock.
        std::vector<std::vector<double>> starts(84);
        std::atomic<int> next{1};
        std::exception_ptr failure;
        std::mutex failureMutex;
        auto worker = [&] {
            // The atomic increment gives each number to exactly one worker. Each worker stops once
            // it draws 84 or more.
            for (int n = next++; n < 84; n = next++) {
                try {
                    // Runs on several threads at once, so the reciter must allow concurrent calls.
                    starts[static_cast<std::size_t>(n)] = m_reciter(m_context, n, m_pages[static_cast<std::size_t>(n)]);
                } catch (...) {
                    // An exception leaving a thread function would end the program, so it is
                    // caught here. The first one is kept for the caller, and the workers go on
                    // with the remaining numbers.
                    std::lock_guard lock(failureMutex);
                    if (!failure) failure = std::current_exception();
                }
            }
        };
        std::vector<std::thread> threads;
        // At least one thread, and no more than there are recitations: jobs of 0 gives 1, jobs of
        // 200 gives 83.
        for (int j = 0; j < std::clamp(m_context.jobs, 1, 83); ++j) threads.emplace_back(worker);
        // After the joins no worker is left, so failure and starts can be read without the lock.
        for (auto& t : threads) t.join();
        if (failure) std::rethrow_exception(failure);
        // Reached only when no recitation threw, so a failed run writes no markers at all.
        for (int n = 1; n < 84; ++n) writeMarkers(n, starts[static_cast<std::size_t>(n)]);
    }

    void writeMarkers(int n, std::vector<double> seconds) {
        const std::size_t pages = m_pages[static_cast<std::size_t>(n)].size();
        // An empty result stands for no recitation; three pages then start at 0, 12 and 24
        // seconds.
        if (seconds.empty())
            for (std::size_t p = 0; p < pages; ++p) seconds.push_back(kFallbackPageSeconds * static_cast<double>(p));
        if (seconds.size() != pages)
            throw std::runtime_error("book: recitation " + std::to_string(200 + n) + " has " + std::to_string(seconds.size()) +
                                     " page starts for " + std::to_string(pages) + " pages");
        const int divisor = correctionDivisor(n);
        std::vector<std::string> markers;
        // Starting at -1 lets the first page begin at 0.
        long long previous = -1;
        for (double s : seconds) {
            const long long real = std::llround(s * 1000.0);
            // The comparison is made on rounded milliseconds, so starts of 1.0001 and 1.0004
            // seconds both become 1000 and are refused.
            if (real <= previous)
                throw std::runtime_error("book: recitation " + std::to_string(200 + n) + " page starts do not increase");
            previous = real;
            markers.push_back(formatMarker(storedTime(real, divisor)));
        }
        content::writeLines(dataFile(m_context, 300 + n), markers);
    }

    const BuildContext& m_context;
    const Reciter& m_reciter;
    BookSources m_sources;
    GlyphMeasure m_othmani, m_tahoma;
    LineBreaker m_text, m_commentary;
    Composer m_composer;
    GlossaryMatcher m_glossary;
    CommentaryWriter m_writer;
    WordIndex m_words;
    SubjectIndex m_subjects;
    std::vector<std::vector<std::string>> m_pageIndex;  // per commentary, one line per supplication
    std::vector<std::vector<std::string>> m_pages;      // per supplication, the UTF-8 text of each page
    BookStats m_stats;
};

}  // namespace

BookStats buildBookWith(const BuildContext& context, const Reciter& reciter) {
    // The builder is a temporary that lives until build() has returned, and build() has joined its
    // threads by then.
    return BookBuilder(context, reciter).build();
}

}  // namespace zc::book
