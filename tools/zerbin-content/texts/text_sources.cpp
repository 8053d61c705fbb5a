/*
 * Reads the authored text sources into plain structures and refuses those that break the expected
 * counts or numbering. Each loader opens a SourceFile, walks its records in file order and
 * branches on the keyword; a faulty record fails with its line, while what can only be known at
 * the end, such as a total, is checked after the loop and reported for the file or folder. Order
 * within a file matters, since a record such as an answer or a saying belongs to the latest
 * question or title above it. Map captions come last in the chain, because they need the topic and
 * audio list names already loaded.
 */
#include "texts/text_sources.h"

#include <algorithm>

#include "text/cp1256.h"
#include "texts/text_files.h"

namespace zc::texts {
namespace {

// Titles and their sayings, shared by the sayings topics and the about-the-maker texts.
bool readTitled(const SourceFile& f, const SourceRecord& r, std::vector<TitleSource>& titles, bool english) {
    if (r.keyword == "title") {
        // The -1 leaves the number of composed paragraphs open until a compose record sets it.
        titles.push_back({f.bilingual(r, english), {}, -1});
        return true;
    }
    if (r.keyword == "say" || r.keyword == "compose") {
        if (titles.empty())
            f.fail(r, "'" + r.keyword + "' before the first title");
        if (r.keyword == "say")
            titles.back().sayings.push_back(f.bilingual(r, english));
        else
            titles.back().compose = f.number(r);
        return true;
    }
    // False hands the record back; both callers treat that as an unknown keyword and fail.
    return false;
}

// A copy of the record with another value, used to parse what follows a leading number. It keeps
// the line, so errors still name the right place.
SourceRecord withValue(const SourceRecord& r, std::string value) {
    SourceRecord copy = r;
    copy.value = std::move(value);
    return copy;
}

}  // namespace

std::map<int, Bilingual> loadTopicNames(const std::filesystem::path& file) {
    const SourceFile f(file);
    std::map<int, Bilingual> names;
    for (const SourceRecord& r : f.records()) {
        if (r.keyword != "topic")
            f.fail(r, "unknown record '" + r.keyword + "'");
        std::string rest;
        const int n = f.number(r, &rest);
        // Range and repeats are checked here, so the count of 13 after the loop proves that no
        // number is absent.
        if (n < 0 || n > kTopicCount || names.count(n))
            f.fail(r, "topic numbers run from 0 to 12, once each");
        names[n] = f.bilingual(withValue(r, rest), true);
    }
    if (names.size() != kTopicCount + 1)
        throw SourceError(file.string() + ": names for topics 0 to 12 are needed");
    return names;
}

std::vector<TopicSource> loadTopics(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".txt")
            files.push_back(e.path());
    // The directory iterator promises no order; sorting makes the first error reported the same on
    // each run.
    std::sort(files.begin(), files.end());
    std::vector<TopicSource> topics;
    for (const auto& path : files) {
        const SourceFile f(path);
        TopicSource t;
        for (const SourceRecord& r : f.records()) {
            // English is required until a topic record sets the number to 7, so in that topic's
            // file the record must stand before any noun or title without English.
            const bool english = t.number != kTopicWithoutEnglish;
            if (r.keyword == "topic")
                t.number = f.number(r);
            else if (r.keyword == "noun")
                t.nouns.push_back(f.bilingual(r, english));
            else if (!readTitled(f, r, t.titles, english))
                f.fail(r, "unknown record '" + r.keyword + "'");
        }
        // A file with no topic record keeps number 0, which is not in kTopics; 9 is not there
        // either, so both fail here.
        if (std::find(kTopics.begin(), kTopics.end(), t.number) == kTopics.end())
            throw SourceError(path.string() + ": no 'topic N' record with a topic number of the sayings");
        if (t.titles.empty() || t.nouns.empty())
            throw SourceError(path.string() + ": needs nouns and titles");
        topics.push_back(std::move(t));
    }
    // Each number read is already known to be valid, so this finds topics with no file and topics
    // with more than one.
    for (int n : kTopics)
        if (std::count_if(topics.begin(), topics.end(),
                          [n](const TopicSource& t) { return t.number == n; }) != 1)
            throw SourceError(folder.string() + ": topic " + std::to_string(n) +
                              " must have exactly one file");
    // Orders by number, not by file name: as names, "10.txt" would come before "2.txt".
    std::sort(topics.begin(), topics.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return topics;
}

PhraseBank loadPhraseBank(const std::filesystem::path& file) {
    const SourceFile f(file);
    PhraseBank bank;
    for (const SourceRecord& r : f.records()) {
        // Both languages are required for either kind of record, and a bad value is reported
        // before an unknown keyword.
        Bilingual b = f.bilingual(r, true);
        if (r.keyword == "frame") {
            // The Arabic must hold {X} exactly, while any opening brace passes in the English, so
            // {x} alone is accepted there.
            if (b.arabic.find(U"{X}") == std::u32string::npos ||
                b.english.find_first_of("{") == std::string::npos)
                f.fail(r, "a frame needs {X} in both languages");
            bank.frames.push_back(std::move(b));
        } else if (r.keyword == "opener") {
            bank.openers.push_back(std::move(b));
        } else {
            f.fail(r, "unknown record '" + r.keyword + "'");
        }
    }
    if (bank.frames.empty())
        throw SourceError(file.string() + ": the bank has no frames");
    return bank;
}

std::vector<TitleSource> loadAbout(const std::filesystem::path& file) {
    const SourceFile f(file);
    std::vector<TitleSource> titles;
    for (const SourceRecord& r : f.records())
        if (!readTitled(f, r, titles, false))
            f.fail(r, "unknown record '" + r.keyword + "'");
    if (titles.empty())
        throw SourceError(file.string() + ": no titles");
    return titles;
}

std::vector<QuizQuestion> loadQuiz(const std::filesystem::path& file) {
    const SourceFile f(file);
    std::vector<QuizQuestion> quiz;
    for (const SourceRecord& r : f.records()) {
        if (r.keyword == "question") {
            // A question's answers are counted when the next question starts. The last question
            // has no successor and is covered by the final loop.
            if (!quiz.empty() && quiz.back().answers.size() != kAnswersPerQuestion)
                f.fail(r, "the question before has not three answers");
            quiz.push_back({f.bilingual(r, false).arabic, {}, -1});
        } else if (r.keyword == "answer") {
            if (quiz.empty() || quiz.back().answers.size() == kAnswersPerQuestion)
                f.fail(r, "an answer too many");
            std::u32string a = f.bilingual(r, false).arabic;
            // bilingual has already refused an empty Arabic part, so there is a first character to
            // look at.
            if (a.front() == U'*') {
                if (quiz.back().right >= 0)
                    f.fail(r, "a second right answer");
                // Read before the push below, the size is the index this answer will get: a mark
                // on the second answer gives 1.
                quiz.back().right = static_cast<int>(quiz.back().answers.size());
                // Drops the mark and the spaces after it, so "* text" is kept as "text".
                a.erase(0, a.find_first_not_of(U" *"));
            }
            quiz.back().answers.push_back(std::move(a));
        } else {
            f.fail(r, "unknown record '" + r.keyword + "'");
        }
    }
    if (quiz.size() != kQuestionCount)
        throw SourceError(file.string() + ": 40 questions are needed");
    for (std::size_t q = 0; q < quiz.size(); ++q)
        if (quiz[q].answers.size() != kAnswersPerQuestion || quiz[q].right < 0)
            throw SourceError(file.string() + ": question " + std::to_string(q + 1) +
                              " needs three answers, one starting with '*'");
    return quiz;
}

std::map<int, std::vector<AudioEntry>> loadAudioLists(const std::filesystem::path& file) {
    const SourceFile f(file);
    std::map<int, std::vector<AudioEntry>> lists;
    std::map<int, std::u32string> names;  // a recording in two lists has one name
    int kind = 0;
    for (const SourceRecord& r : f.records()) {
        if (r.keyword == "list") {
            kind = f.number(r);  // the name that follows is read by loadAudioListNames
            const auto it = std::find_if(kAudioLists.begin(), kAudioLists.end(),
                                         [kind](const AudioList& l) { return l.kind == kind; });
            if (it == kAudioLists.end() || lists.count(kind))
                f.fail(r, "list kinds are 3 to 6, once each");
            // Creates the empty list at once, so that the count above catches a second record of
            // this kind even when the first had no entries.
            lists[kind];
        } else if (r.keyword == "entry") {
            if (!kind)
                f.fail(r, "an entry before the first list");
            std::string rest;
            AudioEntry e;
            e.recording = f.number(r, &rest);
            e.name = f.bilingual(withValue(r, rest), false).arabic;
            auto& list = lists[kind];
            // The kind was looked up in kAudioLists at its list record, so this search finds it
            // and spec can be dereferenced.
            const auto spec = std::find_if(kAudioLists.begin(), kAudioLists.end(),
                                           [kind](const AudioList& l) { return l.kind == kind; });
            if (list.size() == kAudioRows)
                f.fail(r, "a list shows six entries at most");
            // Entries must come in playing order without gaps. List 3 starts at 684, so its third
            // entry must name 684 + 2 = 686.
            if (e.recording != spec->firstRecording + static_cast<int>(list.size()))
                f.fail(r, "row " + std::to_string(list.size() + 1) + " of list " + std::to_string(kind) +
                              " plays recording " + std::to_string(spec->firstRecording + list.size()));
            // The ranges overlap: row 6 of list 3 and row 1 of list 4 are both recording 689.
            if (names.count(e.recording) && names[e.recording] != e.name)
                f.fail(r, "recording " + std::to_string(e.recording) + " has another name in another list");
            names[e.recording] = e.name;
            list.push_back(std::move(e));
        } else {
            f.fail(r, "unknown record '" + r.keyword + "'");
        }
    }
    // The subscript adds an empty list for a kind that never appeared, so absent and empty lists
    // fail alike, and a returned map has a key for each kind.
    for (const AudioList& l : kAudioLists)
        if (lists[l.kind].empty())
            throw SourceError(file.string() + ": list " + std::to_string(l.kind) + " is empty");
    return lists;
}

std::map<int, Bilingual> loadAudioListNames(const std::filesystem::path& file) {
    const SourceFile f(file);
    std::map<int, Bilingual> names;
    for (const SourceRecord& r : f.records()) {
        // Entries are skipped here; loadAudioLists checks them in its own pass.
        if (r.keyword != "list")
            continue;
        std::string rest;
        const int kind = f.number(r, &rest);
        if (names.count(kind))
            f.fail(r, "list kinds are 3 to 6, once each");
        names[kind] = f.bilingual(withValue(r, rest), true);
        if (names[kind].arabic.empty())
            f.fail(r, "a list needs its name: list KIND Arabic | English");
    }
    for (const AudioList& l : kAudioLists)
        if (!names.count(l.kind))
            throw SourceError(file.string() + ": list " + std::to_string(l.kind) + " has no name");
    return names;
}

std::vector<std::u32string> loadMapCaptions(const std::filesystem::path& file,
                                            const std::map<int, Bilingual>& topics,
                                            const std::map<int, Bilingual>& lists) {
    const SourceFile f(file);
    std::vector<std::u32string> captions;
    for (const SourceRecord& r : f.records()) {
        if (r.keyword != "box")
            f.fail(r, "unknown record '" + r.keyword + "'");
        std::string rest;
        // The number must be one more than the captions read so far, so boxes stand in order with
        // no gap or repeat.
        if (f.number(r, &rest) != static_cast<int>(captions.size()) + 1)
            f.fail(r, "boxes are numbered 1 to 27");
        std::u32string caption = f.bilingual(withValue(r, rest), false).arabic;
        for (const auto& [tag, table] : {std::pair{std::u32string(U"{topic "), &topics},
                                         std::pair{std::u32string(U"{list "), &lists}}) {
            // Searches from the start again after each replacement, until no tag of this sort is
            // left; a caption may hold several.
            for (std::size_t at; (at = caption.find(tag)) != std::u32string::npos;) {
                const std::size_t close = caption.find(U'}', at);
                // For "{topic 3}" at position 0 the tag is 7 characters long and close is 8, which
                // leaves 8 - 0 - 7 = 1 character, "3".
                const std::string n = text::encodeUtf8(caption.substr(at + tag.size(), close - at - tag.size()));
                // A tag without its closing brace is treated as an unknown name, so the
                // replacement below runs only with a valid close.
                const auto it = close == std::u32string::npos ? table->end() : table->find(std::atoi(n.c_str()));
                if (it == table->end())
                    f.fail(r, "unknown name in {topic N} or {list K}");
                caption.replace(at, close - at + 1, it->second.arabic);
            }
        }
        captions.push_back(std::move(caption));
    }
    if (captions.size() != kMapBoxCount)
        throw SourceError(file.string() + ": 27 boxes are needed");
    return captions;
}

}  // namespace zc::texts
