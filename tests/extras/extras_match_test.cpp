// The extras on the scripted platform: the judgement's correct answer, the time bar's last
// seconds, clicks on the choices, mute, and whole matches with records, no repeats and review.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "ExtrasFixture.h"
#include "MatchDriver.h"
#include "Pixels.h"
#include "conduct/Judge.h"
#include "conduct/PlayMatch.h"
#include "screens/JudgementScreen.h"
#include "screens/QuestionScreen.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class ExtrasJudgementTest : public ExtrasFixture {
 protected:
  // Judges a question whose correct choice is 1 ("支笏湖"), the player having answered `answer`.
  void Judge(int16_t answer, ExtrasPlay* extras) {
    SetQuestion(0, 0);
    g.choiceText = {"田沢湖", "支笏湖", "池田湖", "摩周湖"};
    g.correctChoice = 1;
    g.playerAnswer = answer;
    g.score.fill(0);
    g.correctCount.fill(0);
    io.Window().FillBox(0, 0, 639, 319, Colour::Black);
    io.Window().SetTextStyle(16, Colour::White);
    for (int i = 0; i < 4; ++i) io.Window().PrintAt(kChoiceX, ChoiceY(i), ChoiceLine(i, g.choiceText[i]));
    io.ClearLog();
    io.Press(KEY_SPACE, io.NowMs() + 50, io.NowMs() + 100);
    JudgeQuestion(g, io, extras);
  }
};

TEST_F(ExtrasJudgementTest, TheCorrectChoiceTurnsGreenWithASignAndALineNamesIt) {
  Judge(2, &x);
  EXPECT_THAT(io.Log(), Contains("PrintAt(8,272,\"正解：［２］支笏湖\") 14 green"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(40,132,\"[2] 支笏湖\") 16 green"));
  const Canvas& s = io.Window();
  // The correct line is green and no longer white; the other lines stay white.
  EXPECT_GT(CountColour(s, 40, 132, 200, 155, Colour::Green), 100);
  EXPECT_EQ(CountColour(s, 40, 132, 200, 155, Colour::White), 0);
  EXPECT_GT(CountColour(s, 40, 156, 200, 179, Colour::White), 100);
  // The sign stands at the right end of the line, inside the box.
  EXPECT_GT(CountColour(s, 420, 132, 446, 155, Colour::Green), 20);
  // The rest of the judgement is as without the mode.
  EXPECT_THAT(io.Log(), Contains("PrintAt(8,224,\"不正解！\") 14 white"));
  // The prompt comes below the line of the correct answer, so that the line is read first.
  EXPECT_THAT(io.Log(), Contains("PrintAt(8,296,\"【スペースキーで次へ】\") 14 yellow"));
  EXPECT_GT(CountColour(s, 8, 272, 300, 291, Colour::Green), 50);
  EXPECT_EQ(CountColour(s, 8, 272, 300, 291, Colour::Yellow), 0);
  EXPECT_GT(CountColour(s, 8, 296, 300, 315, Colour::Yellow), 50);
  ASSERT_EQ(x.asked.size(), 1u);
  EXPECT_EQ(x.asked[0].correctText, "支笏湖");
  EXPECT_FALSE(x.asked[0].correct);
}

// Every choice that the checker lets fit the box, up to its longest, keeps clear of the sign:
// the longest ones are cut short of it and the line below the choices names them whole.
TEST_F(ExtrasJudgementTest, TheSignCoversNoCharacterOfAnyChoiceThatFits) {
  Canvas& w = io.Window();
  w.SetTextStyle(16, Colour::White);
  const int signX = kChoicesBoxRight - 4 - w.TextWidth(kCorrectSign);
  std::string choice;
  int longest = 0;
  for (std::string next = "湖"; ChoiceFits(w, next); next += "湖") {
    choice = next;
    ++longest;
    w.FillBox(0, 0, 639, 319, Colour::Black);
    DrawCorrectAnswer(w, 1, choice);
    EXPECT_EQ(CountColour(w, signX - 4, ChoiceY(1), signX - 1, ChoiceY(1) + 23, Colour::Green), 0) << longest;
    EXPECT_GT(CountColour(w, signX, ChoiceY(1), kChoicesBoxRight - 1, ChoiceY(1) + 23, Colour::Green), 20);
    EXPECT_THAT(io.Log(), Contains("PrintAt(8," + std::to_string(kCorrectLineY) + ",\"正解：［２］" + choice +
                                   "\") 14 green"));
    w.SetTextStyle(16, Colour::White);
  }
  EXPECT_GE(longest, 17);  // the length the checker accepts without a word
}

TEST_F(ExtrasJudgementTest, WithTheSwitchOffOrTheModeOffNothingIsAdded) {
  x.settings.correctAnswer = false;
  Judge(1, &x);
  EXPECT_THAT(io.Log(), Not(Contains(HasSubstr("正解："))));
  const auto withSwitchOff = Snapshot(io.Window());
  Judge(1, nullptr);
  EXPECT_TRUE(Snapshot(io.Window()) == withSwitchOff);
  EXPECT_EQ(CountColour(io.Window(), 0, 104, 447, 319, Colour::Green), 0);
}

TEST_F(ExtrasJudgementTest, ALongAnswerIsCutWithAnEllipsisWithinTheScreen) {
  SetQuestion(0, 0);
  g.choiceText = {"あ", std::string(60 * 3, 'x'), "い", "う"};
  for (int i = 0; i < 30; ++i) g.choiceText[1].replace(static_cast<size_t>(i) * 3, 3, "長");
  g.correctChoice = 1;
  g.playerAnswer = -1;
  io.Press(KEY_SPACE, 50, 100);
  JudgeQuestion(g, io, &x);
  const auto lines = io.LogWith("PrintAt(8,272,\"正解");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("…\""));
  io.Window().SetTextStyle(14, Colour::Green);
  const std::string drawn =
      lines[0].substr(lines[0].find('"') + 1, lines[0].rfind('"') - lines[0].find('"') - 1);
  EXPECT_LE(8 + io.Window().TextWidth(drawn), 640);
}

class ExtrasWindowTest : public ExtrasFixture {
 protected:
  void Open(uint64_t elapsedMs) { OpenWindow(elapsedMs); }
};

TEST_F(ExtrasWindowTest, TheBarTurnsYellowForItsLastThreeSeconds) {
  struct Case {
    uint64_t elapsed;
    ExtrasPlay* extras;
    Colour colour;
  };
  ExtrasPlay off;
  for (const Case& c :
       {Case{0, &x, Colour::Cyan}, Case{6999, &x, Colour::Cyan}, Case{7000, &x, Colour::Yellow},
        Case{9999, &x, Colour::Yellow}, Case{8000, nullptr, Colour::Cyan}, Case{8000, &off, Colour::Cyan}}) {
    Open(c.elapsed);
    DrawTimerBar(g, io, c.extras);
    EXPECT_TRUE(IsColour(io.Window(), 436, 10, c.colour)) << c.elapsed;
    const Colour other = c.colour == Colour::Cyan ? Colour::Yellow : Colour::Cyan;
    EXPECT_EQ(CountColour(io.Window(), 436, 4, 636, 23, other), 0) << c.elapsed;
  }
  x.settings.lastSeconds = false;
  Open(8000);
  DrawTimerBar(g, io, &x);
  EXPECT_TRUE(IsColour(io.Window(), 436, 10, Colour::Cyan));
}

TEST_F(ExtrasWindowTest, AClickOnEachChoiceAnswersItAsItsKeyWould) {
  for (int choice = 0; choice < 4; ++choice) {
    for (const int y : {ChoiceY(choice) - 2, ChoiceY(choice) + 10, ChoiceY(choice) + 21}) {
      Open(2500);
      io.ClickAt(300, y, io.NowMs());
      PollPlayerAnswer(g, io, &x);
      EXPECT_EQ(g.playerAnswer, choice) << y;
      EXPECT_EQ(g.gainedPoints[PLAYER], 9);
      EXPECT_THAT(io.Log(), Contains("PrintAt(12," + std::to_string(ChoiceY(choice)) + ",\"★\") 16 yellow"));
    }
  }
}

TEST_F(ExtrasWindowTest, AClickBesideTheChoicesOrWithTheSwitchOffAnswersNothing) {
  ExtrasPlay off;
  struct Case {
    int x, y;
    ExtrasPlay* extras;
  };
  for (const Case& c : {Case{500, 132, &x}, Case{300, 60, &x}, Case{300, 230, &x}, Case{2, 132, &x},
                        Case{300, 132, nullptr}, Case{300, 132, &off}}) {
    Open(1000);
    io.ClickAt(c.x, c.y, io.NowMs());
    PollPlayerAnswer(g, io, c.extras);
    EXPECT_EQ(g.playerAnswer, -1) << c.x << "," << c.y;
  }
  x.settings.pointer = false;
  Open(1000);
  io.ClickAt(300, 132, io.NowMs());
  PollPlayerAnswer(g, io, &x);
  EXPECT_EQ(g.playerAnswer, -1);
}

class ExtrasMatchTest : public ExtrasFixture {
 protected:
  // Plays one match in the mode, the player answering right at 1.5 s unless `plan` says
  // otherwise; Space taps leave every screen.
  void Play(std::function<MatchDriver::Answer(const GameState&)> plan = nullptr) {
    if (!plan) plan = [](const GameState& s) { return MatchDriver::Answer{s.correctChoice + 1, 1500, 150}; };
    MatchDriver driver(g, io, std::move(plan));
    io.ClearLog();
    PlayMatch(g, io, &x);
  }
  // Makes the question table `rows` questions long.
  void Rows(int rows) {
    g.quizQuestion.clear();
    g.quizChoices.clear();
    g.quizCategory.clear();
    g.quizLine.clear();
    for (int i = 0; i < rows; ++i) {
      g.quizQuestion.push_back("問題" + std::to_string(i + 1));
      g.quizChoices.push_back("正" + std::to_string(i + 1) + "/誤A/誤B/誤C");
      g.quizCategory.push_back(static_cast<int16_t>(i % 6));
      g.quizLine.push_back(i + 1);
    }
    g.quizLast = static_cast<int16_t>(rows - 1);
  }
  std::set<int> Played() const {
    std::set<int> rows;
    for (const auto& q : x.asked) rows.insert(q.row);
    return rows;
  }
};

TEST_F(ExtrasMatchTest, RecordsAreKeptAfterEachMatchAndABeatenBestIsSaid) {
  x.settings.review = false;  // the results stay on the screen at the end
  Play([](const GameState& s) {
    return MatchDriver::Answer{s.questionNo < 5 ? s.correctChoice + 1 : 0, 1500};
  });
  FileRecord r = keeper.keptRecords.at(x.quizId);
  EXPECT_EQ(r.matches, 1);
  EXPECT_EQ(r.best, 50);
  EXPECT_EQ(r.bestDate, "2026-12-13");
  EXPECT_EQ(r.file, "/games/quizdata.dat");
  int64_t asked = 0, correct = 0;
  for (const auto& [category, tally] : r.categories) {
    asked += tally.asked;
    correct += tally.correct;
  }
  EXPECT_EQ(asked, 10);
  EXPECT_EQ(correct, 5);
  // The first match sets a best but beats none.
  EXPECT_THAT(io.Log(), Contains("PrintAt(112,232,\"自己ベスト　５０点（2026-12-13）\") 16 white"));

  Play();
  r = keeper.keptRecords.at(x.quizId);
  EXPECT_EQ(r.matches, 2);
  EXPECT_EQ(r.wins, 1);  // a hundred points beat every opponent
  EXPECT_EQ(r.best, 100);
  EXPECT_EQ(keeper.recordsKept, 2);
  EXPECT_THAT(io.Log(), Contains("PrintAt(112,232,\"自己ベスト更新！　１００点（2026-12-13）\") 16 yellow"));
  // The player's row is yellow: first place with a hundred points.
  EXPECT_GT(CountColour(io.Window(), 112, 56, 500, 77, Colour::Yellow), 100);
  EXPECT_EQ(CountColour(io.Window(), 112, 88, 500, 205, Colour::Yellow), 0);

  Play([](const GameState&) { return MatchDriver::Answer{0}; });
  EXPECT_EQ(keeper.keptRecords.at(x.quizId).best, 100);
  EXPECT_THAT(io.Log(), Contains(HasSubstr("自己ベスト　１００点")));
}

TEST_F(ExtrasMatchTest, NoRepeatsUntilEveryQuestionIsSeenThenItStartsOver) {
  Rows(30);
  std::set<int> cycle;
  for (int match = 0; match < 10; ++match) {
    Play();
    const std::set<int> played = Played();
    ASSERT_EQ(played.size(), 10u);
    if (match % 3 == 0) cycle.clear();
    for (const int row : played) EXPECT_FALSE(cycle.contains(row)) << "match " << match << " row " << row;
    cycle.insert(played.begin(), played.end());
    // After every third match all thirty have been seen, and the deal starts over.
    EXPECT_EQ(keeper.keptRecords.at(x.quizId).seen.size(), match % 3 == 2 ? 0u : cycle.size());
  }
}

TEST_F(ExtrasMatchTest, WithFewerUnseenThanTenTheRestComesFromTheSeen) {
  Rows(25);
  Play();
  Play();
  const std::set<int> seen = x.Record().seen;
  ASSERT_EQ(seen.size(), 20u);
  Play();
  const std::set<int> played = Played();
  // The five not seen yet come first, then five of the seen ones.
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(seen.contains(x.asked[i].row)) << i;
  for (size_t i = 5; i < 10; ++i) EXPECT_TRUE(seen.contains(x.asked[i].row)) << i;
  EXPECT_TRUE(x.Record().seen.empty());
}

TEST_F(ExtrasMatchTest, TheDealDrawsAsThePlainGameDoes) {
  // Same seed, same draws: with nothing seen the order is the plain game's.
  GameState plain = g;
  ScriptedPlatform other;
  MatchDriver driver(plain, other, [](const GameState&) { return MatchDriver::Answer{0}; });
  PlayMatch(plain, other);
  Play([](const GameState&) { return MatchDriver::Answer{0}; });
  EXPECT_EQ(g.questionOrder, plain.questionOrder);
  EXPECT_EQ(io.random.draws, other.random.draws);
}

TEST_F(ExtrasMatchTest, TheReviewListsTheTenQuestionsAfterTheResults) {
  Play([](const GameState& s) {
    if (s.questionNo == 0) return MatchDriver::Answer{0};                                    // time out
    if (s.questionNo == 1) return MatchDriver::Answer{(s.correctChoice + 1) % 4 + 1, 1500};  // wrong
    return MatchDriver::Answer{s.correctChoice + 1, 3500};                                   // 8 points
  });
  ASSERT_EQ(x.asked.size(), 10u);
  const auto& log = io.Log();
  const auto review = std::find(log.begin(), log.end(), "PrintAt(248,4,\"ふ　り　か　え　り\") 16 cyan");
  ASSERT_NE(review, log.end());
  EXPECT_LT(
      std::find_if(log.begin(), log.end(), [](const std::string& e) { return e.find("最　終") != e.npos; }),
      review);
  EXPECT_THAT(log, Contains("PrintAt(52,30,\"時間切れ\") 14 white"));
  EXPECT_THAT(log, Contains("PrintAt(52,54,\"×\") 14 white"));
  EXPECT_THAT(log, Contains("PrintAt(52,78,\"○\") 14 green"));
  EXPECT_THAT(log, Contains("PrintAt(136,78,\"＋８点\") 14 green"));
  const std::string q = x.asked[2].question;
  EXPECT_THAT(log, Contains("PrintAt(220,78,\"" + q + "\") 14 white"));
  EXPECT_THAT(log, Contains(HasSubstr("PrintAt(8,246,\"１０\")")));
  EXPECT_THAT(log, Contains(HasSubstr(",287,\"←→でページ送り　【スペースキーでタイトルへ戻る】\") 14 yellow")));
}

TEST_F(ExtrasMatchTest, MTogglesMuteDuringTheAnswerWindowAndOnTheJudgement) {
  io.Press(KEY_M, 2000, 2100);  // during the first question's window
  io.closeAt = 20000;
  EXPECT_THROW(Play(), CloseRequested);
  EXPECT_TRUE(keeper.kept.muted);
  EXPECT_EQ(keeper.settingsKept, 1);
}

TEST_F(ExtrasMatchTest, AClickGoesOnFromTheJudgementResultsAndReview) {
  // No key at all: clicks beside the choices answer nothing, and alone lead through the match.
  for (uint64_t t = 500; t < 400000; t += 1000) io.ClickAt(600, 300, t);
  PlayMatch(g, io, &x);
  EXPECT_EQ(g.questionNo, 10);
  EXPECT_EQ(x.asked.size(), 10u);
}

}  // namespace
