// Where the game looks for its questions when no file is named on the command line.
#pragma once

#include <string>
#include <vector>

// In order: quizdata.dat beside the executable; the user's own file in userFolder (left out when
// it is empty); the bundled file, `bundled` from the executable's folder
// (../share/yontaku/quizdata.dat when installed on Linux, data/quizdata.dat on Windows).
std::vector<std::string> QuestionFilePlaces(const std::string& appPath, const std::string& userFolder,
                                            const std::string& bundled);

// The same for this process: its executable, its user and the installed layout.
std::vector<std::string> QuestionFilePlaces();

// The first place that holds a file (a folder does not count). When none does, throws
// GameError listing every place tried.
std::string FindQuestionFile(const std::vector<std::string>& places);
