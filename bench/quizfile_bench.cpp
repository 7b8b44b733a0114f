// A question file of 32767 realistic records (the bundled questions over and over): loading it
// in the game, its peak memory, and `yontaku-quizdata check` against `wc -l` in the same run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProcessStats.h"
#include "ScriptedPlatform.h"
#include "quiz/QuestionFile.h"
#include "state/GameState.h"

namespace {

using namespace std::chrono;

// Wall time of a shell command, in milliseconds, best of three.
double Best(const std::string& command) {
  double best = 1e300;
  for (int i = 0; i < 3; ++i) {
    const auto start = steady_clock::now();
    if (std::system(command.c_str()) != 0 && i == 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
    best = std::min(best, duration<double, std::milli>(steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / ("yontaku-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string tsv = (dir / "big.tsv").string();
  const std::string dat = (dir / "quizdata.dat").string();
  {
    std::ifstream in(BUNDLED_TSV);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ofstream out(tsv);
    for (int i = 0; i < 32767; ++i) out << lines[static_cast<size_t>(i) % lines.size()] << "\n";
  }
  if (std::system((std::string(TOOL_PATH) + " encode " + tsv + " -o " + dat).c_str()) != 0) return 1;
  std::printf("file: 32767 records, %.1f MB\n", static_cast<double>(std::filesystem::file_size(dat)) / 1e6);

  const long before = PeakKilobytes(getpid());
  GameState g;
  ScriptedPlatform io;
  const auto start = steady_clock::now();
  LoadQuizData(g, io, dat);
  const double loadMs = duration<double, std::milli>(steady_clock::now() - start).count();
  std::printf(
      "game load: %.1f ms for %d rows (goal under 100 ms); peak memory %.1f MB, %.1f MB more than before\n",
      loadMs, g.quizLast + 1, static_cast<double>(PeakKilobytes(getpid())) / 1024.0,
      static_cast<double>(PeakKilobytes(getpid()) - before) / 1024.0);

  const double check = Best(std::string(TOOL_PATH) + " check " + dat + " > /dev/null");
  const double wc = Best("wc -l " + dat + " > /dev/null");
  std::printf("check: %.1f ms, wc -l: %.1f ms, ratio %.1f (goal at most 5)\n", check, wc, check / wc);
  std::filesystem::remove_all(dir);
  return 0;
}
