// A page receives no signals: closing its tab ends the game.
#include "system/Signals.h"

void LetStopSignalsEndTheGame() {}
