// checkTexts: the record conventions of the sayings, about-the-maker, map, quiz and audio list files.
#include <limits>
#include <memory>

#include "text/normalize.h"
#include "texts/data_file_check.h"
#include "texts/font_measure.h"
#include "texts/text_files.h"
#include "texts/texts.h"
#include "texts/title_names.h"
#include "texts/titled_texts_check.h"

namespace zc {
namespace {

using namespace texts;

// Used for the topic names, which have no width limit here: no measured width can exceed infinity.
constexpr double kAnyWidth = std::numeric_limits<double>::infinity();

void checkEnglish(const std::filesystem::path& title, int topic, Problems& problems) {
    DataFileCheck english(title, englishFile(topic), problems);
    if (!english.present())
        return;
    bool words = false;
    for (std::size_t i = 0; i < english.lines().size(); ++i) {
        english.plainLine(i, "the English text");
        words = words || !text::Trim(english.lines()[i]).empty();
    }
    if (!words)
        english.problem(0, "the English text of topic " + std::to_string(topic) + " is empty");
}

void checkTopicNames(const std::filesystem::path& title, const FontMeasure* font, Problems& problems) {
    DataFileCheck names(title, kTopicNamesFile, problems);
    if (!names.present())
        return;
    for (int topic : kTopics) {
        if (static_cast<std::size_t>(topic) >= names.lines().size()) {
            names.problem(0, "no name for topic " + std::to_string(topic) + " (line " +
                                 std::to_string(topic + 1) + ")");
            continue;
        }
        names.glyphLine(static_cast<std::size_t>(topic), font, kRowPixels, kAnyWidth, "topic name");
    }
}

void checkMap(const std::filesystem::path& title, const FontMeasure* font, Problems& problems) {
    DataFileCheck map(title, kMapCaptionsFile, problems);
    if (!map.present())
        return;
    const std::size_t n = map.lines().size();
    // The first box without a caption is n + 1: a file of 25 captions fails at box 26.
    if (n < kMapBoxCount)
        map.problem(0, "holds " + std::to_string(n) + " captions; the map has 27 boxes and hovering box " +
                           std::to_string(n + 1) + " would find none");
    if (n > kMapBoxCount)
        map.problem(kMapBoxCount + 1, "lines after the 27th caption belong to no box");
    // The smaller of the two counts keeps the index inside a short file and leaves surplus lines
    // unmeasured.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, kMapBoxCount); ++i)
        map.glyphLine(i, font, kSmallPixels, kMapCaptionWidth, "caption of box " + std::to_string(i + 1));
}

// Drops one leading star only, so "**x" becomes "*x". The empty test must come first, because
// front() needs a character.
std::string withoutStar(const std::string& answer) {
    return !answer.empty() && answer.front() == '*' ? answer.substr(1) : answer;
}

void checkQuiz(const std::filesystem::path& title, const FontMeasure* font, Problems& problems) {
    DataFileCheck questions(title, kQuestionsFile, problems);
    DataFileCheck answers(title, kAnswersFile, problems);
    // Nested rather than returning early, so that the answers are still checked when the questions
    // file is absent.
    if (questions.present()) {
        const std::size_t n = questions.lines().size();
        if (n < kQuestionCount)
            questions.problem(0, "holds " + std::to_string(n) + " questions; 40 are asked");
        if (n > kQuestionCount)
            questions.problem(kQuestionCount + 1, "lines after the 40th question are never asked");
        for (std::size_t i = 0; i < std::min<std::size_t>(n, kQuestionCount); ++i)
            questions.glyphLine(i, font, kRowPixels, kQuestionWidth, "question " + std::to_string(i + 1));
    }
    if (!answers.present())
        return;
    const std::size_t n = answers.lines().size();
    const std::size_t needed = kQuestionCount * kAnswersPerQuestion;
    if (n < needed)
        answers.problem(0, "holds " + std::to_string(n) + " answer lines; 120 are needed (three a question)");
    if (n > needed)
        answers.problem(needed + 1, "lines after the 120th answer belong to no question");
    for (std::size_t q = 0; q < kQuestionCount; ++q) {
        const std::size_t first = q * kAnswersPerQuestion;
        if (first + kAnswersPerQuestion > n)
            break;
        int stars = 0;
        long secondStar = 0;
        for (std::size_t a = first; a < first + kAnswersPerQuestion; ++a) {
            const std::string& line = answers.lines()[a];
            if (!line.empty() && line.front() == '*' && ++stars == 2)
                secondStar = static_cast<long>(a) + 1;
            // The answer is shown without its mark; check what is shown.
            answers.glyphText(withoutStar(line), static_cast<long>(a) + 1, font, kSmallPixels, kAnswerWidth,
                              "answer " + std::to_string(a - first + 1) + " of question " +
                                  std::to_string(q + 1));
        }
        const std::string qn = "question " + std::to_string(q + 1);
        // With no star to point at, the problem goes to the group's first answer line.
        if (stars == 0)
            answers.problem(static_cast<long>(first) + 1, qn + " has no answer marked right with '*'");
        if (stars > 1)
            answers.problem(secondStar,
                            qn + " has " + std::to_string(stars) + " answers marked right with '*'");
    }
}

void checkAudioLists(const std::filesystem::path& title, const FontMeasure* font, Problems& problems) {
    for (const AudioList& list : kAudioLists) {
        DataFileCheck f(title, list.file, problems);
        // An absent list must not end the loop, or the lists after it would go unchecked.
        if (!f.present())
            continue;
        const std::size_t n = f.lines().size();
        if (n == 0)
            f.problem(0, "the audio list is empty");
        if (n > kAudioRows)
            f.problem(kAudioRows + 1, "an audio list shows six entries; this one holds " + std::to_string(n));
        for (std::size_t i = 0; i < std::min<std::size_t>(n, kAudioRows); ++i)
            f.glyphLine(i, font, kRowPixels, kAudioEntryWidth, "entry " + std::to_string(i + 1));
    }
}

}  // namespace

// Runs the checks one after another, all adding to the same problem list, so one faulty file does
// not hide faults in the others.
void checkTexts(const std::filesystem::path& title, Problems& problems) {
    std::unique_ptr<FontMeasure> font;
    try {
        font = std::make_unique<FontMeasure>(title / "TolvaneT.ttf");
    } catch (const std::exception&) {
        // An empty reason means the file itself raised no complaint, so what failed was reading it
        // as a font. The pointer then stays null and is handed on as such, and the checks that
        // need no widths still run.
        const std::string why = fileProblem(title / "TolvaneT.ttf");
        problems.push_back({"TolvaneT.ttf", 0,
                            (why.empty() ? std::string("not a font") : why) + ": the widths of the texts are not checked"});
    }
    for (int topic : kTopics) {
        DataFileCheck titles(title, titlesFile(topic), problems);
        DataFileCheck texts(title, textsFile(topic), problems);
        checkTitledTexts(titles, texts, font.get());
        if (topic != kTopicWithoutEnglish)
            checkEnglish(title, topic, problems);
    }
    checkTopicNames(title, font.get(), problems);
    DataFileCheck aboutTitles(title, kAboutTitlesFile, problems);
    DataFileCheck aboutTexts(title, kAboutTextsFile, problems);
    checkTitledTexts(aboutTitles, aboutTexts, font.get());
    checkMap(title, font.get(), problems);
    checkQuiz(title, font.get(), problems);
    checkAudioLists(title, font.get(), problems);
    // The names come from the content folder the program was built from, not from the title being
    // checked.
    checkTitleNames(title, builtInTitleNames(), problems);
}

}  // namespace zc
