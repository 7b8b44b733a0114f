// Judging a question: who is right, what each one earns, the result lines, and the judgement
// routine that credits the tallies and waits for Space.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "conduct/Judge.h"
#include "match/Scoring.h"

namespace {

using Tallies = std::array<int16_t, kParticipantCount>;

const std::vector<std::string> kNames = {"太郎", "次郎", "三郎", "四郎"};

TEST(ScoreQuestionTest, ResultLinesByThePlayersAnswer) {
  struct Case {
    int16_t answer;
    int16_t points;
    const char* line;
    bool correct;
  };
  for (const Case& c : {Case{-1, 0, "時間切れ！", false}, Case{2, 8, "正解！　８点を獲得しました。", true},
                        Case{2, 10, "正解！　１０点を獲得しました。", true}, Case{1, 9, "不正解！", false}}) {
    const QuestionResult r = ScoreQuestion(2, c.answer, {2, 0, 2, 1, 0}, {10, 7, 4, 6, c.points}, kNames);
    EXPECT_EQ(r.resultLine, c.line);
    EXPECT_EQ(r.correct[PLAYER], c.correct) << c.line;
    EXPECT_EQ(r.points[PLAYER], c.correct ? c.points : 0) << c.line;
    EXPECT_EQ(r.playerAnswer, c.answer);
    EXPECT_EQ(r.correctChoice, 2);
  }
}

TEST(ScoreQuestionTest, OpponentsCountOnTheirPlannedAnswerWithTheirOwnPoints) {
  const QuestionResult r = ScoreQuestion(2, -1, {2, 0, 2, 1, 0}, {10, 7, 4, 6, 0}, kNames);
  EXPECT_EQ(r.correct, (std::array<bool, kParticipantCount>{true, false, true, false, false}));
  EXPECT_EQ(r.points, (Tallies{10, 0, 4, 0, 0}));
  EXPECT_EQ(r.answerersLine, "太郎さん、三郎さん、正解です！");
}

TEST(ScoreQuestionTest, WhoAnsweredCorrectly) {
  struct Case {
    int16_t player;
    Tallies cpu;
    const char* line;
  };
  for (const Case& c : {Case{2, {2, 0, 2, 1, 0}, "あなた、太郎さん、三郎さん、正解です！"},
                        Case{2, {2, 2, 2, 2, 0}, "おみごと、全員正解です！"},
                        Case{-1, {2, 2, 2, 2, 0}, "太郎さん、次郎さん、三郎さん、四郎さん、正解です！"},
                        Case{-1, {0, 0, 1, 3, 0}, "正解者はいませんでした。"},
                        Case{1, {0, 0, 1, 3, 0}, "正解者はいませんでした。"}}) {
    EXPECT_EQ(ScoreQuestion(2, c.player, c.cpu, {5, 5, 5, 5, 5}, kNames).answerersLine, c.line);
  }
}

TEST(CreditQuestionTest, EveryCorrectParticipantGainsOneAnswerAndItsPoints) {
  Tallies score = {20, 10, 0, 5, 0};
  Tallies count = {2, 1, 0, 1, 0};
  CreditQuestion(ScoreQuestion(2, 2, {2, 2, 2, 2, 0}, {10, 7, 4, 6, 3}, kNames), count, score);
  EXPECT_EQ(score, (Tallies{30, 17, 4, 11, 3}));
  EXPECT_EQ(count, (Tallies{3, 2, 1, 2, 1}));
  // A wrong answer and no answer leave the player's tallies as they were.
  for (int16_t answer : {int16_t{1}, int16_t{-1}}) {
    CreditQuestion(ScoreQuestion(2, answer, {0, 0, 0, 0, 0}, {10, 7, 4, 6, 9}, kNames), count, score);
    EXPECT_EQ(score, (Tallies{30, 17, 4, 11, 3}));
    EXPECT_EQ(count, (Tallies{3, 2, 1, 2, 1}));
  }
  // An opponent whose moment came after the window closed (a category beyond the skill digits)
  // has earned no points, yet its right answer counts.
  CreditQuestion(ScoreQuestion(1, -1, {0, 0, 1, 0, 0}, {10, 7, 0, 6, 0}, kNames), count, score);
  EXPECT_EQ(score[2], 4);
  EXPECT_EQ(count[2], 2);
}

class JudgeTest : public MatchFixture {};

TEST_F(JudgeTest, CreditsTheTalliesShowsTheResultAndWaitsForSpace) {
  g.correctChoice = 2;
  g.cpuAnswer = {2, 0, 2, 1, 0};
  g.cpuAnswered = {0, 0, 0, 0, 0};  // shown or not, the planned answer counts
  g.gainedPoints = {10, 7, 4, 6, 8};
  g.score = {20, 10, 0, 5, 7};
  g.correctCount = {2, 1, 0, 1, 3};
  g.playerAnswer = 2;
  io.Press(KEY_SPACE, 300, 320);
  JudgeQuestion(g, io);
  EXPECT_EQ(g.score, (Tallies{30, 10, 4, 5, 15}));
  EXPECT_EQ(g.correctCount, (Tallies{3, 1, 1, 1, 4}));
  EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(96,4,\"得点： 15\") 16 white"));  // the new tally
  EXPECT_GE(io.NowMs(), 300u);
}

}  // namespace
