// Windows has no signal mask to inherit: Ctrl-C and Ctrl-Break end a console program as they are.
#include "system/Signals.h"

void LetStopSignalsEndTheGame() {}
