// Where the game looks for its questions when no file is named on the command line.
#pragma once

#include <string>
#include <vector>

// One place for quizdata.dat. A place that cannot be looked in keeps a description in `path`
// and the reason in `skipped`.
struct QuestionFilePlace {
  std::string path;
  std::string skipped;
  bool operator==(const QuestionFilePlace&) const = default;
};

// In order: quizdata.dat beside the executable; the user's own file in userFolder (left out when
// it is empty); the bundled file, `bundled` from the executable's folder
// (../share/yontaku/quizdata.dat when installed on Linux, data/bundled-quizdata.dat on Windows);
// then, when `flatBundled` is not empty, that name beside the executable, where a zip unpacked
// without its folders puts the bundled file. With an empty appPath (the executable's folder is
// unknown) the places beside it are skipped.
std::vector<QuestionFilePlace> QuestionFilePlaces(const std::string& appPath, const std::string& userFolder,
                                                  const std::string& bundled,
                                                  const std::string& flatBundled = "");

// The same for this process: its executable, its user and the installed layout.
std::vector<QuestionFilePlace> QuestionFilePlaces();

// The places of QuestionFilePlaces() as the help lists them, in the same order and with this
// system's names: the executable's file, the user's folder, the bundled file's folder (with its
// name where that is not quizdata.dat, and the place beside the executable that a flat unpacking
// leaves it in).
std::string QuestionFilePlacesHelp();

// The first place looked in that holds a file (a folder does not count). When none does, throws
// GameError listing every place, with the reason beside each that was skipped.
std::string FindQuestionFile(const std::vector<QuestionFilePlace>& places);
