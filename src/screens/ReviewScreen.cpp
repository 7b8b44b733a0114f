#include "screens/ReviewScreen.h"

#include "platform/Canvas.h"
#include "screens/FitText.h"
#include "screens/JudgementScreen.h"
#include "screens/QuestionScreen.h"
#include "screens/ScreenTexts.h"
#include "text/Text.h"

namespace {

// The columns of a line, in pixels: number, verdict, points, question, correct answer.
constexpr int16_t kNumberX = 8;
constexpr int16_t kVerdictX = 52;
constexpr int16_t kPointsX = 136;
constexpr int16_t kQuestionX = 220;
constexpr int16_t kAnswerX = 470;
constexpr int kRight = 632;

std::string WithoutBreakMarks(const std::string& text) {
  std::string out;
  for (const char32_t c : Utf8ToChars(text)) {
    if (c != kBreakMark) AppendUtf8(out, c);
  }
  return out;
}

std::string ChoiceNumber(int16_t choice) { return "［" + ToWide(static_cast<long>(choice) + 1) + "］"; }

}  // namespace

ReviewLine ReviewLineOf(size_t index, const AskedQuestion& q) {
  ReviewLine line;
  line.number = ToWide(static_cast<long>(index) + 1);
  line.verdict = q.playerAnswer == -1 ? "時間切れ" : q.correct ? "○" : "×";
  if (q.points > 0) line.points = "＋" + ToWide(q.points) + "点";
  line.question = WithoutBreakMarks(q.question);
  line.answer = ChoiceNumber(q.correctChoice) + q.correctText;
  return line;
}

void DrawReview(Canvas& w, const std::vector<AskedQuestion>& asked) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(248, 4, "ふ　り　か　え　り");
  w.SetTextStyle(14, Colour::White);
  for (size_t i = 0; i < asked.size(); ++i) {
    const ReviewLine line = ReviewLineOf(i, asked[i]);
    const int16_t y = ReviewRowY(i);
    w.SetTextColour(Colour::White);
    w.PrintAt(kNumberX, y, line.number);
    w.SetTextColour(asked[i].correct ? Colour::Green : Colour::White);
    w.PrintAt(kVerdictX, y, line.verdict);
    w.PrintAt(kPointsX, y, line.points);
    w.SetTextColour(Colour::White);
    w.PrintAt(kQuestionX, y, FitText(w, line.question, kAnswerX - 8 - kQuestionX));
    w.SetTextColour(Colour::Green);
    w.PrintAt(kAnswerX, y, FitText(w, line.answer, kRight - kAnswerX));
  }
}

void DrawReviewQuestion(Canvas& w, const AskedQuestion& q, size_t index) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  const ReviewLine line = ReviewLineOf(index, q);
  // The question's own screen: its header, its text wrapped as it was, its choices box.
  w.FrameBox(4, 28, 635, 77, Colour::White);
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(8, 4, "第" + std::to_string(index + 1) + "問");
  w.SetTextColour(q.correct ? Colour::Green : Colour::White);
  w.PrintAt(96, 4, line.verdict + (line.points.empty() ? "" : "　" + line.points));
  w.SetTextColour(Colour::White);
  DrawQuestionText(w, q.question);
  w.FrameBox(4, 104, kChoicesBoxRight, 207, Colour::White);
  for (int i = 0; i < static_cast<int>(kChoiceCount); ++i) {
    w.PrintAt(kChoiceX, ChoiceY(i), ChoiceLine(i, q.choices[static_cast<size_t>(i)]));
  }
  DrawCorrectChoice(w, q.correctChoice, q.choices[static_cast<size_t>(q.correctChoice)]);
  if (q.playerAnswer >= 0) MarkPlayerChoice(w, q.playerAnswer);
  // Where the others' answers stood: the player's answer, the correct one and the points.
  w.FrameBox(468, 92, 631, 215, Colour::White);
  w.SetTextStyle(14, Colour::Yellow);
  w.PrintAt(472, 100, q.playerAnswer >= 0 ? "★あなた：" + ChoiceNumber(q.playerAnswer) : "★あなた：なし");
  w.SetTextColour(Colour::Green);
  w.PrintAt(472, 128, std::string(kCorrectSign) + "正解　：" + ChoiceNumber(q.correctChoice));
  w.SetTextColour(Colour::White);
  w.PrintAt(472, 156, "得点：" + (line.points.empty() ? std::string("０点") : line.points));
  // Both answers once more in full, however long they are.
  w.SetTextColour(Colour::Green);
  w.PrintAt(8, 220, FitText(w, "正解：" + line.answer, 640 - 2 * 8));
  w.SetTextColour(Colour::Yellow);
  const std::string own = q.playerAnswer >= 0
                              ? ChoiceNumber(q.playerAnswer) + q.choices[static_cast<size_t>(q.playerAnswer)]
                              : "時間切れで答えなし";
  w.PrintAt(8, 244, FitText(w, "あなたの答え：" + own, 640 - 2 * 8));
}

void DrawReviewFoot(Canvas& w, int page, int pages) {
  w.SetTextStyle(14, Colour::White);
  const std::string count = ToWide(static_cast<long>(page) + 1) + "／" + ToWide(static_cast<long>(pages));
  w.PrintAt(static_cast<int16_t>(632 - w.TextWidth(count)), 6, count);
  // An arrow only where there is a page to turn to.
  w.SetTextStyle(16, Colour::White);
  if (page > 0) {
    w.FrameBox(kBackArrow.x1, kBackArrow.y1, kBackArrow.x2, kBackArrow.y2, Colour::White);
    w.PrintAt(kBackArrow.x1 + 14, kBackArrow.y1 + 5, "←");
  }
  if (page + 1 < pages) {
    w.FrameBox(kOnArrow.x1, kOnArrow.y1, kOnArrow.x2, kOnArrow.y2, Colour::White);
    w.PrintAt(kOnArrow.x1 + 14, kOnArrow.y1 + 5, "→");
  }
  w.SetTextStyle(14, Colour::Yellow);
  const std::string keys = "←→でページ送り　" + std::string(kBackToTitle);
  w.PrintAt(static_cast<int16_t>(320 - w.TextWidth(keys) / 2), 287, keys);
}

int ReviewArrowAt(int x, int y, int page, int pages) {
  const auto inside = [x, y](const ArrowBox& b) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; };
  if (page > 0 && inside(kBackArrow)) return -1;
  if (page + 1 < pages && inside(kOnArrow)) return 1;
  return 0;
}
