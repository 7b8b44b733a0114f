// The final results: the five participants in their ranking, then the way back to the title.
#pragma once

#include "state/Ranking.h"

class Canvas;

void DrawResults(Canvas& w, const Ranking& ranking);
