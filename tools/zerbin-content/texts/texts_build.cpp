// buildTexts: the sayings topics, topic names, about-the-maker texts, map captions, quiz and audio lists,
// converted from the UTF-8 sources under content/texts to the title's glyph text and wrapped with the font.
#include <sstream>

#include "text/cp1256.h"
#include "text/unicode_text.h"
#include "texts/font_measure.h"
#include "texts/line_file.h"
#include "texts/paragraph_wrapper.h"
#include "texts/saying_composer.h"
#include "texts/text_files.h"
#include "texts/text_sources.h"
#include "texts/title_names.h"
#include "texts/texts.h"
#include "texts/titled_texts_check.h"

namespace zc {
namespace {

using namespace texts;

// Non-final lines are stretched a pixel past the full-line width, so that a measurement rounded to whole
// pixels still finds them full; the window up to the row width (6 px) stays wider than one kashida (about 4.3
// px).
constexpr double kStretchMargin = 1;
// Changing this value changes the composed sayings of every topic.
constexpr std::uint64_t kSeed = 0x5A657262696E2131ull;  // composed sayings are the same at every build

// Converts one string. On a character that cannot be mapped the whole string is added to the
// error, since the source line is no longer known here.
std::string glyphs(std::u32string_view unicode) {
    try {
        return text::glyphsFromUnicode(unicode);
    } catch (const text::UnmappedCharacter& e) {
        throw std::runtime_error(std::string(e.what()) + ", in: " + text::encodeUtf8(unicode));
    }
}

// A paragraph must end a sentence, so that a saved text splits into paragraphs where it should.
void requireSentenceEnd(const std::u32string& p) {
    // An empty paragraph gives 0, which matches none of the endings and so fails as well.
    const char32_t last = p.empty() ? 0 : p.back();
    if (last != U'.' && last != U'!' && last != U':' && last != U'\u061F')
        throw std::runtime_error("a paragraph does not end a sentence: " + text::encodeUtf8(p));
}

// Writes a titles file and the texts file that goes with it. One writer, with one wrapper, serves
// both the sayings and the about texts, so their lines break by the same widths.
class TitledWriter {
  public:
    // The wrapper keeps a function that refers to the font, so the font must outlive the writer.
    // Rows may be 537 pixels wide, and the full-line width passed is 531 + 1 = 532.
    explicit TitledWriter(const FontMeasure& font)
        : m_wrapper([&font](std::string_view g) { return font.width(g, kRowPixels); },
                    {kTextWidth, kFullLineWidth + kStretchMargin}) {}

    // The titles file and the texts file of a list of titles with their paragraphs.
    void write(const BuildContext& c, int titlesNumber, int textsNumber,
               const std::vector<std::u32string>& titles,
               const std::vector<std::vector<std::u32string>>& paragraphs) const {
        // The two vectors run in parallel: paragraphs[k] belongs to titles[k], so each title needs
        // an entry, even an empty one. Both files are collected in memory first, so a text that
        // fails to convert leaves neither of them written.
        Lines titleLines, textLines;
        for (std::size_t k = 0; k < titles.size(); ++k) {
            titleLines.push_back(glyphs(titles[k]));
            textLines.push_back(titleHeader(static_cast<int>(k) + 1));
            for (const std::u32string& p : paragraphs[k]) {
                requireSentenceEnd(p);
                for (std::string& line : wrap(p))
                    textLines.push_back(std::move(line));
            }
            // Closes the title's block, also when it has no paragraphs.
            textLines.push_back("#");
        }
        writeLineFile(dataFile(c, titlesNumber), titleLines);
        writeLineFile(dataFile(c, textsNumber), textLines);
    }

  private:
    // Adds the paragraph to the error as glyphs does, because here the wrapper meets the unmapped
    // character.
    std::vector<std::string> wrap(const std::u32string& p) const {
        try {
            return m_wrapper.wrap(p);
        } catch (const text::UnmappedCharacter& e) {
            throw std::runtime_error(std::string(e.what()) + ", in: " + text::encodeUtf8(p));
        }
    }

    ParagraphWrapper m_wrapper;
};

void buildSayings(const BuildContext& c, const TitledWriter& writer, const std::map<int, Bilingual>& names) {
    const std::filesystem::path src = c.sources / "texts";
    const PhraseBank bank = loadPhraseBank(src / "bank.txt");
    for (const TopicSource& topic : loadTopics(src / "sayings")) {
        // One composer serves all titles of a topic, so its deck and the sentences already said
        // carry over from title to title; reordering titles can change their composed paragraphs.
        // Adding the topic number gives each topic its own seed.
        SayingComposer composer(bank, topic.nouns, kSeed + static_cast<std::uint64_t>(topic.number));
        std::vector<std::u32string> titles;
        std::vector<std::vector<std::u32string>> paragraphs;
        Lines english{names.at(topic.number).english};
        for (std::size_t k = 0; k < topic.titles.size(); ++k) {
            const TitleSource& t = topic.titles[k];
            titles.push_back(t.title.arabic);
            std::vector<Bilingual> body = t.sayings;
            // An explicit 0 adds nothing; with -1 the composer picks from 0 to 4. Composed
            // paragraphs follow the authored ones.
            const int composed = t.compose >= 0 ? t.compose : composer.below(5);
            for (int i = 0; i < composed; ++i)
                body.push_back(composer.paragraph());
            // Added even if the body is empty, to keep paragraphs in step with titles.
            paragraphs.emplace_back();
            // After the topic name on the first line, each title adds a blank line, a heading such
            // as "1. " with the title, and one unwrapped line per paragraph.
            english.push_back("");
            english.push_back(std::to_string(k + 1) + ". " + t.title.english);
            for (const Bilingual& b : body) {
                paragraphs.back().push_back(b.arabic);
                english.push_back(b.english);
            }
        }
        writer.write(c, titlesFile(topic.number), textsFile(topic.number), titles, paragraphs);
        // For topic 7 the number would be 7 + 483 = 490, which is not written here.
        if (topic.number != kTopicWithoutEnglish)
            writeLineFile(dataFile(c, englishFile(topic.number)), english);
    }
}

void buildTopicNames(const BuildContext& c, const std::map<int, Bilingual>& names) {
    Lines lines;
    // The map is walked in key order, so with topics 0 to 12 present the name of topic n lands on
    // line n + 1.
    for (const auto& [n, name] : names)
        lines.push_back(glyphs(name.arabic));
    writeLineFile(dataFile(c, kTopicNamesFile), lines);
}

void buildAbout(const BuildContext& c, const TitledWriter& writer) {
    std::vector<std::u32string> titles;
    std::vector<std::vector<std::u32string>> paragraphs;
    for (const TitleSource& t : loadAbout(c.sources / "texts" / "about.txt")) {
        titles.push_back(t.title.arabic);
        paragraphs.emplace_back();
        for (const Bilingual& b : t.sayings)
            paragraphs.back().push_back(b.arabic);
    }
    writer.write(c, kAboutTitlesFile, kAboutTextsFile, titles, paragraphs);
}

void buildQuiz(const BuildContext& c) {
    Lines questions, answers;
    for (const QuizQuestion& q : loadQuiz(c.sources / "texts" / "quiz.txt")) {
        questions.push_back(glyphs(q.question));
        for (std::size_t a = 0; a < q.answers.size(); ++a)
            answers.push_back((static_cast<int>(a) == q.right ? "*" : "") + glyphs(q.answers[a]));
    }
    writeLineFile(dataFile(c, kQuestionsFile), questions);
    writeLineFile(dataFile(c, kAnswersFile), answers);
}

void buildAudioLists(const BuildContext& c) {
    const auto lists = loadAudioLists(c.sources / "texts" / "audio.txt");
    for (const AudioList& l : kAudioLists) {
        Lines lines;
        // The lookup cannot throw, as loadAudioLists refuses a file in which one of these lists is
        // absent or empty.
        for (const AudioEntry& e : lists.at(l.kind))
            lines.push_back(glyphs(e.name));
        writeLineFile(dataFile(c, l.file), lines);
    }
}

void buildMap(const BuildContext& c, const TitleNames& names) {
    Lines lines;
    // Captions take topic names from the same table that buildTopicNames writes, so a renamed
    // topic changes in both places.
    for (const std::u32string& caption :
         loadMapCaptions(c.sources / "texts" / "map.txt", names.topics, names.audioLists))
        lines.push_back(glyphs(caption));
    writeLineFile(dataFile(c, kMapCaptionsFile), lines);
}

}  // namespace

void buildTexts(const BuildContext& c) {
    {
        const FontMeasure font(c.fonts / "TolvaneT.ttf");
        // Declared after the font it refers to, and so destroyed before it.
        const TitledWriter writer(font);
        const TitleNames names = loadTitleNames(c.sources);
        buildSayings(c, writer, names.topics);
        buildTopicNames(c, names.topics);
        buildAbout(c, writer);
        buildQuiz(c);
        buildAudioLists(c);
        buildMap(c, names);
    }
    // What was written must pass its own check; a source that breaks a convention stops the build here.
    Problems problems;
    // Reads the output folder, so it must come after all the writers. When it finds problems the
    // build throws, but the files already written stay.
    checkTexts(c.out, problems);
    if (!problems.empty()) {
        std::ostringstream s;
        s << "the texts do not pass their check:";
        // Lists the first ten problems at most; further ones are left out of the message.
        for (std::size_t i = 0; i < problems.size() && i < 10; ++i)
            s << "\n  " << problems[i].file << ":" << problems[i].line << ": " << problems[i].message;
        throw std::runtime_error(s.str());
    }
}

}  // namespace zc
