/*
 * Composes the three commentaries page by page: k = 1 explains phrases from the bank, k = 2 notes
 * words found in the lexicon, and any other k gives a lesson on a sub-subject. write visits the
 * pages in order and hands one list of finished items to the chosen method, so nothing is treated
 * twice within a supplication's commentary. Paragraphs are lists of words, with quotation marks
 * and full stops attached to the words themselves.
 */
#include "book/commentary_writer.h"

#include <algorithm>
#include <random>

#include "book/arabic_words.h"
#include "text/cp1256.h"

namespace zc::book {
namespace {

void finish(CommentaryParagraph& p) {
    if (!p.empty()) p.back().push_back(U'.');
}

void append(CommentaryParagraph& p, const std::string& utf8) {
    for (auto& w : splitWords(utf8)) p.push_back(std::move(w));
}

bool said(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

CommentaryWriter::CommentaryWriter(const BookSources& sources) : m_sources(sources) {
    for (const auto& e : sources.lexicon) m_lexicon.push_back(stripMarks(text::decodeUtf8(e.word)));
}

// The second commentary is absent for 4, 13, 22 and so on, the third for 3, 8, 13 and so on; 13
// has neither.
bool CommentaryWriter::present(int k, int doaa) {
    if (doaa == 0) return false;  // the introduction has no commentary
    if (k == 2) return doaa % 9 != 4;
    if (k == 3) return doaa % 5 != 3;
    return true;
}

CommentaryPage CommentaryWriter::meaning(const PageFacts& page, std::vector<int>& done) const {
    CommentaryPage out;
    for (const PhraseUse& use : page.phrases) {
        // Phrases beyond the second paragraph are not entered in done, so a later page can still
        // explain them.
        if (use.core < 0 || out.size() == 2) continue;
        // Unique while a sub-subject has at most 100 phrases: sub-subject 3, phrase 7 gives 307.
        const int id = use.sub * 100 + use.core;
        if (said(done, id)) continue;
        done.push_back(id);
        const Core& core = m_sources.subs[static_cast<std::size_t>(use.sub)].cores[static_cast<std::size_t>(use.core)];
        const std::vector<std::u32string> words = splitWords(core.arabic);
        // Short phrases are quoted whole; longer ones by their first words and "and so on".
        const std::size_t quoted = words.size() <= 5 ? words.size() : 4;
        CommentaryParagraph p;
        append(p, m_sources.quoteLead.arabic);
        const std::size_t first = p.size();
        for (std::size_t i = 0; i < quoted; ++i) p.push_back(words[i]);
        p[first].insert(p[first].begin(), U'\u00AB');
        // Must precede the "and so on" words, or the closing mark would land on them instead of
        // the last quoted word.
        p.back().push_back(U'\u00BB');
        if (quoted < words.size()) append(p, m_sources.quoteMore.arabic);
        append(p, core.explanation);
        finish(p);
        out.push_back(std::move(p));
    }
    return out;
}

CommentaryPage CommentaryWriter::language(const PageFacts& page, std::vector<int>& done) const {
    CommentaryPage out;
    for (const auto& written : page.words) {
        if (out.size() == 3) break;
        const std::u32string bare = wordCore(stripMarks(written));
        for (std::size_t e = 0; e < m_lexicon.size(); ++e) {
            const std::u32string& head = m_lexicon[e];
            bool hit = bare == head;
            // A conjunction or preposition written onto the word does not hide it.
            for (std::u32string_view prefix : {U"\u0648", U"\u0641", U"\u0628", U"\u0644"})
                hit = hit || (bare.size() == head.size() + 1 && bare.compare(0, 1, prefix) == 0 &&
                              bare.compare(1, std::u32string::npos, head) == 0);
            // The number of a lexicon entry serves as its id in done, so the same headword with
            // and without a prefix is noted once.
            if (!hit || said(done, static_cast<int>(e))) continue;
            done.push_back(static_cast<int>(e));
            CommentaryParagraph p;
            p.push_back(U"\u00AB" + wordCore(written) + U"\u00BB");
            append(p, m_sources.lexicon[e].note);
            finish(p);
            out.push_back(std::move(p));
            break;
        }
    }
    return out;
}

CommentaryPage CommentaryWriter::lessons(const PageFacts& page, int doaa, std::vector<int>& done) const {
    for (const PhraseUse& use : page.phrases) {
        if (use.sub < 0 || said(done, use.sub)) continue;
        done.push_back(use.sub);
        const auto& list = m_sources.subs[static_cast<std::size_t>(use.sub)].lessons;
        CommentaryParagraph p;
        // Varies the lesson between supplications on one theme: with 3 lessons, supplication 7
        // takes index 1.
        append(p, list[static_cast<std::size_t>(doaa) % list.size()]);
        finish(p);
        return {p};
    }
    return {};
}

std::vector<CommentaryPage> CommentaryWriter::write(int k, int doaa, const std::vector<PageFacts>& pages) const {
    std::vector<CommentaryPage> out(pages.size());
    if (!present(k, doaa)) return out;
    // Seeded from the supplication and commentary alone, so a rebuild skips the same pages.
    std::mt19937 rng(static_cast<std::mt19937::result_type>(104729 * doaa + 31 * k));
    std::vector<int> done;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // A few pages go without a word from the commentator, as in any hand-made commentary.
        const unsigned skip = k == 1 ? 8 : (k == 2 ? 15 : 35);
        // A skipped page stays in the result as an empty entry, keeping positions in step with the
        // pages, and leaves done untouched.
        if (rng() % 100 < skip) continue;
        if (k == 1) out[p] = meaning(pages[p], done);
        else if (k == 2) out[p] = language(pages[p], done);
        else out[p] = lessons(pages[p], doaa, done);
    }
    return out;
}

}  // namespace zc::book
