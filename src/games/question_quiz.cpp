/*
 * Keeps a shuffled order of question numbers and a 1-based position in it, from which the question
 * and answer lines are looked up. Content is set separately from start, which draws the order and
 * clears the scores; answering changes a score but does not advance the position.
 */
#include "games/question_quiz.h"

#include "games/game_commons.h"

namespace games {

std::string QuestionQuiz::DelStar(const std::string& line) {
    return !line.empty() && line.front() == '*' ? line.substr(1) : line;
}

void QuestionQuiz::setContent(std::vector<std::string> questions, std::vector<std::string> answers) {
    m_questions = std::move(questions);
    m_answers = std::move(answers);
}

void QuestionQuiz::start(std::mt19937& random) {
    m_order = MakeRandom(random, kQuestions);
    m_pos = 1;
    m_green = m_blue = 0;
}

void QuestionQuiz::NextQuestion(std::mt19937& random) {
    // Position 41 is never kept: it triggers a new order and becomes 1, so m_pos - 1 stays a valid
    // index.
    if (++m_pos > kQuestions) {
        m_order = MakeRandom(random, kQuestions);
        m_pos = 1;
    }
}

int QuestionQuiz::question() const {
    // Before start there is no order, so question 1 stands in.
    return m_order.empty() ? 1 : m_order[static_cast<std::size_t>(m_pos - 1)];
}

// A short content file gives empty lines rather than reading past its end.
std::string QuestionQuiz::line(const std::vector<std::string>& lines, std::size_t i) const {
    return i < lines.size() ? lines[i] : std::string();
}

std::string QuestionQuiz::questionText() const { return line(m_questions, static_cast<std::size_t>(question() - 1)); }

// Question 2, answer 1 gives 3 * 2 - 4 + 1 = 3, the fourth line, just after the three of question
// 1.
std::string QuestionQuiz::answerText(int t) const { return DelStar(line(m_answers, static_cast<std::size_t>(3 * question() - 4 + t))); }

bool QuestionQuiz::isRight(int t) const {
    // Reads the raw line, since answerText has already dropped the mark. A missing line counts as
    // wrong.
    const std::string a = line(m_answers, static_cast<std::size_t>(3 * question() - 4 + t));
    return !a.empty() && a.front() == '*';
}

int QuestionQuiz::rightAnswer() const {
    for (int t = 3; t >= 1; --t)
        if (isRight(t)) return t;
    return 0;
}

bool QuestionQuiz::answer(int t, Side side) {
    const bool right = isRight(t);
    int& s = side == Side::Right ? m_green : m_blue;
    s += right ? 1 : -1;
    return right;
}

void QuestionQuiz::bothLose() {
    --m_green;
    --m_blue;
}

}  // namespace games
