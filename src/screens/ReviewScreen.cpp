#include "screens/ReviewScreen.h"

#include "platform/Canvas.h"
#include "screens/FitText.h"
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

}  // namespace

ReviewLine ReviewLineOf(size_t index, const AskedQuestion& q) {
  ReviewLine line;
  line.number = ToWide(static_cast<long>(index) + 1);
  line.verdict = q.playerAnswer == -1 ? "時間切れ" : q.correct ? "○" : "×";
  if (q.points > 0) line.points = "＋" + ToWide(q.points) + "点";
  line.question = WithoutBreakMarks(q.question);
  line.answer = "［" + ToWide(static_cast<long>(q.correctChoice) + 1) + "］" + q.correctText;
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
  w.SetTextStyle(16, Colour::Yellow);
  w.PrintAt(128, 274, kBackToTitle);
}
