// Where the game looks for its questions when no file is named on the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The user's own folder of questions: $XDG_DATA_HOME/yontaku, or ~/.local/share/yontaku when
// XDG_DATA_HOME is empty or relative; nothing without HOME either.
std::optional<std::string> UserQuestionFolder(const char* xdgDataHome, const char* home);

// In order: quizdata.dat beside the executable; the user's own file in
// $XDG_DATA_HOME/yontaku/ (default ~/.local/share/yontaku/); the installed file in
// <executable's folder>/<binToData>/yontaku/. An empty or relative XDG_DATA_HOME counts as unset, as
// the XDG rules ask; without HOME either, the user's place is left out.
std::vector<std::string> QuestionFilePlaces(const std::string& appPath, const char* xdgDataHome,
                                            const char* home, const std::string& binToData);

// The same for this process: its executable, its environment and the installed layout.
std::vector<std::string> QuestionFilePlaces();

// The first place that holds a file (a folder does not count). When none does, throws
// GameError listing every place tried.
std::string FindQuestionFile(const std::vector<std::string>& places);
