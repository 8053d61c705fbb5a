// The rules of the question quiz: right-answer marks, the question walk, scores below zero.
#include <gtest/gtest.h>

#include <set>

#include "games/question_quiz.h"

namespace games {
namespace {

using S = QuestionQuiz::Side;

// Forty questions "Qn" whose right answer is n mod 3 + 1.
QuestionQuiz makeQuiz() {
    // The answers lie flat, three per question in question order. For n = 4 the right one is 4 mod
    // 3 + 1 = 2, so the entries are A4.1, *A4.2 and A4.3.
    std::vector<std::string> q, a;
    for (int n = 1; n <= 40; ++n) {
        q.push_back("Q" + std::to_string(n));
        for (int t = 1; t <= 3; ++t) a.push_back((t == n % 3 + 1 ? "*A" : "A") + std::to_string(n) + "." + std::to_string(t));
    }
    QuestionQuiz quiz;
    quiz.setContent(q, a);
    return quiz;
}

TEST(QuestionQuiz, DelStarRemovesOnlyALeadingStar) {
    const std::pair<const char*, const char*> cases[] = {{"*abc", "abc"}, {"abc", "abc"}, {"a*b", "a*b"}, {"", ""}, {"*", ""}};
    for (auto [in, out] : cases) EXPECT_EQ(QuestionQuiz::DelStar(in), out) << in;
}

TEST(QuestionQuiz, AnswersBelongToTheQuestionShown) {
    std::mt19937 random(2);
    QuestionQuiz quiz = makeQuiz();
    quiz.start(random);
    for (int i = 0; i < 40; ++i) {
        const int n = quiz.question();
        EXPECT_EQ(quiz.questionText(), "Q" + std::to_string(n));
        // Answer 2 carries the star whenever n mod 3 is 1, so this also checks that the star never
        // reaches the shown text.
        EXPECT_EQ(quiz.answerText(2), "A" + std::to_string(n) + ".2");
        EXPECT_EQ(quiz.rightAnswer(), n % 3 + 1);
        quiz.NextQuestion(random);
    }
}

TEST(QuestionQuiz, FortyDifferentQuestionsThenANewOrder) {
    std::mt19937 random(9);
    QuestionQuiz quiz = makeQuiz();
    quiz.start(random);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        seen.insert(quiz.question());
        quiz.NextQuestion(random);
    }
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_EQ(quiz.QuestionPos(), 1);  // the 41st question opens a fresh order
}

TEST(QuestionQuiz, ScoresCountPerSideAndGoNegative) {
    std::mt19937 random(4);
    QuestionQuiz quiz = makeQuiz();
    quiz.start(random);
    const int right = quiz.rightAnswer();
    // Picks another answer within 1 to 3: 1 gives 2, 2 gives 3 and 3 gives 1.
    const int wrong = right % 3 + 1;
    EXPECT_TRUE(quiz.answer(right, S::Right));
    EXPECT_FALSE(quiz.answer(wrong, S::Left));
    // Takes a point from each side: Right falls from 1 to 0 and Left from -1 to -2, with no stop
    // at zero.
    quiz.bothLose();
    EXPECT_EQ(quiz.score(S::Right), 0);
    EXPECT_EQ(quiz.score(S::Left), -2);
}

TEST(QuestionQuiz, ShortContentGivesEmptyTextsAndNoRightAnswer) {
    std::mt19937 random(4);
    QuestionQuiz quiz;
    // Only question 1 has content here. The loop below steps past it to a number without any,
    // where the text must be empty and the right answer 0.
    quiz.setContent({"only"}, {"*a"});
    quiz.start(random);
    while (quiz.question() == 1) quiz.NextQuestion(random);
    EXPECT_EQ(quiz.questionText(), "");
    EXPECT_EQ(quiz.rightAnswer(), 0);
}

}  // namespace
}  // namespace games
