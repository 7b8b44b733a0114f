// The title screen: the rules of the game, then a wait for Space.
#pragma once

#include <string>

class Canvas;
class Platform;

void ShowTitle(Platform& io);

// The title's picture, without the wait.
void DrawTitle(Canvas& w);

// The extras mode's line under the title's prompt: its keys, and the best score on the
// question file in play when there is one (empty otherwise). Drawn over what the line showed.
void DrawTitleExtras(Canvas& w, bool muted, const std::string& best);

// A problem with the extras mode's files, in the room above the title, where a player who never
// sees stderr (a game started from a menu) still reads it. Nothing for an empty notice.
void DrawTitleNotice(Canvas& w, const std::string& notice);

// The extras mode's title when clicks and taps answer: the rule on answering and the prompt name
// the click. Drawn over the plain title's lines.
void DrawTitleClick(Canvas& w);

// Where the extras line stands, and the width it may take.
constexpr int kTitleExtrasY = 296;
constexpr int kTitleExtrasWidth = 640 - 2 * 16;
