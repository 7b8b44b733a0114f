// The extras mode's review after the results: the ten questions of the match, each with its
// correct answer, the player's answer and the points it earned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/AskedQuestion.h"

class Canvas;

// The pieces of one question's line, before they are cut to their columns.
struct ReviewLine {
  std::string number;    // "１", "１０"
  std::string verdict;   // "○", "×" or "時間切れ"
  std::string points;    // "＋８点", or empty when nothing was earned
  std::string question;  // the question's text without its break marks
  std::string answer;    // "［２］支笏湖"
};
ReviewLine ReviewLineOf(size_t index, const AskedQuestion& q);

inline int16_t ReviewRowY(size_t index) { return static_cast<int16_t>(30 + 24 * index); }

// Paints the review's first page: heading and one line per question.
void DrawReview(Canvas& w, const std::vector<AskedQuestion>& asked);

// Paints question `index` (0 to 9) of the match on a page of its own, as its screen showed it
// (the header, the text wrapped as there, the four choices), with the correct choice in green
// with its sign, the player's star, the points, and both answers in full below.
void DrawReviewQuestion(Canvas& w, const AskedQuestion& q, size_t index);

// The foot of each page (`page` of `pages`, from 0): the page count, the arrows that turn the
// pages (only towards a page that there is) and the keys.
void DrawReviewFoot(Canvas& w, int page, int pages);

// The arrows' boxes, which a click or a tap turns the page with.
struct ArrowBox {
  int16_t x1, y1, x2, y2;
};
constexpr ArrowBox kBackArrow{8, 280, 56, 311};
constexpr ArrowBox kOnArrow{583, 280, 631, 311};

// The arrow drawn at the point on `page` of `pages`: -1 back, 1 on, 0 none.
int ReviewArrowAt(int x, int y, int page, int pages);
