// What a later start tells the player when the game already runs with other choices.
#pragma once

#include <string>

#include "app/CommandLine.h"

// The note that the running game leaves for later starts: its mode and the file it was given.
std::string RunningGameNoteOf(const Options& options);

// The message for a later start with `options` while a game with `note` runs: it names what the
// running game will not take (another file, the extras mode switched on or off); empty when the
// two agree or the note says nothing.
std::string SecondStartMessage(const std::string& note, const Options& options);
