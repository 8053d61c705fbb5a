#pragma once
// QuestionQuiz: the rules of the question quiz, free of widgets — the 40 questions in a random order that is
// drawn again after the last, the answers with their right-answer mark, the two scores (which may go below
// zero) and what a time-out does in each mode.

#include <random>
#include <string>
#include <vector>

namespace games {

class QuestionQuiz {
public:
    static constexpr int kQuestions = 40;
    enum class Side { Right, Left };

    // The answer line without its right-answer mark.
    static std::string DelStar(const std::string& line);

    // The content: one line per question, three answer lines per question.
    void setContent(std::vector<std::string> questions, std::vector<std::string> answers);
    // New order, first question, both scores 0.
    void start(std::mt19937& random);
    // The next question of the order; after the 40th a new order begins.
    void NextQuestion(std::mt19937& random);

    int question() const;  // 1..40
    int QuestionPos() const { return m_pos; }
    const std::vector<int>& QuestionOrder() const { return m_order; }
    std::string questionText() const;
    std::string answerText(int t /* 1..3 */) const;
    bool isRight(int t) const;
    // The right answer as the time-out finds it: answers looked at 3, 2, 1; 0 when none is marked.
    int rightAnswer() const;

    // Counts answer t for `side`: +1 right, -1 wrong; whether it was right.
    bool answer(int t, Side side);
    // A time-out with two players: both lose a point.
    void bothLose();

    int score(Side side) const { return side == Side::Right ? m_green : m_blue; }

private:
    std::string line(const std::vector<std::string>& lines, std::size_t i) const;

    std::vector<std::string> m_questions, m_answers;
    std::vector<int> m_order;
    int m_pos = 1;
    int m_green = 0;
    int m_blue = 0;
};

}  // namespace games
