// How signals from outside reach the game.
#pragma once

// Lets SIGTERM, SIGINT and SIGHUP end the process at once, from here on, wherever it is: a
// starting program may have blocked them. One that it set to be ignored (nohup) stays ignored.
void LetStopSignalsEndTheGame();
