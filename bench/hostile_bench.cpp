// Hostile inputs against the game's loader, every tool command and the extras mode's records:
// wall time and peak memory of each run, in a child process of its own so that the figures are
// the run's alone.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ScriptedPlatform.h"
#include "app/ExtrasFiles.h"
#include "quiz/QuestionFile.h"
#include "state/GameState.h"
#include "text/GameError.h"

namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Runs body in a child; prints its wall time and peak resident memory.
void Measure(const std::string& what, const std::function<void()>& body) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-44s %9.0f ms %8.1f MB  %s\n", what.c_str(), ms, static_cast<double>(usage.ru_maxrss) / 1024.0,
              WIFSIGNALED(status) ? "KILLED BY A SIGNAL" : "");
}

void RunTool(const std::string& args) {
  const std::string command = std::string(TOOL_PATH) + " " + args + " > /dev/null 2>&1";
  execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("yontaku-hostile-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Each input is written and dropped before it is measured: a child starts with its parent's
  // memory, which must not count.
  struct Input {
    const char* name;
    std::function<std::string()> bytes;
  };
  const Input inputs[] = {
      {"10 MB of blank lines", [] { return "0\tQ\tA\tB\tC\tD\n" + std::string(10'000'000, '\n'); }},
      {"10 MB of \"/\" in an answer", [] { return "0\tQ\t" + std::string(10'000'000, '/') + "\tB\tC\tD\n"; }},
      {"100 MB line without a comma", [] { return std::string(100'000'000, 'A'); }},
      {"6 million bad records", [] { return Repeat("0,Z\n", 6'000'000); }},
  };
  std::printf("%-44s %12s %11s\n", "input and command", "wall", "peak RSS");
  Measure("baseline: a process that does nothing", [] { RunTool("--help"); });
  for (const Input& input : inputs) {
    const std::string path = (dir / "input").string();
    {
      const std::string bytes = input.bytes();
      std::printf("%s: %.0f MB\n", input.name, static_cast<double>(bytes.size()) / 1e6);
      std::ofstream(path, std::ios::binary) << bytes;
    }
    malloc_trim(0);
    const std::string name = input.name;
    Measure(name + ": game loader", [&] {
      GameState g;
      ScriptedPlatform io;
      try {
        LoadQuizData(g, io, path);
      } catch (const GameError&) {
      }
    });
    Measure(name + ": encode", [&] { RunTool("encode " + path + " -o " + (dir / "out.dat").string()); });
    Measure(name + ": decode", [&] { RunTool("decode " + path); });
    Measure(name + ": check", [&] { RunTool("check " + path); });
  }
  // The extras mode's records: a crafted "seen" line and counts at their largest, read at the
  // start of the mode and again after each match.
  {
    const std::string records =
        "yontaku-records\t1\n0123456789abcdef\tmatches\t99999999999999999999\n"
        "0123456789abcdef\tseen\t" +
        Repeat("0-32767,", 100'000) + "0\n";
    std::ofstream(dir / "records.tsv", std::ios::binary) << records;
  }
  Measure("records.tsv, 100,000 runs of 0-32767: read", [&] {
    std::ostringstream quiet;
    ExtrasFiles files("", (dir / "records.tsv").string(), quiet);
    files.ReadRecords();
  });
  fs::remove_all(dir);
  return 0;
}
