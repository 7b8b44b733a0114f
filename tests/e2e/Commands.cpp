#include "Commands.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int LinesOf(const std::filesystem::path& table) {
  std::ifstream in(table);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

void WriteQuestionFile(const std::string& tool, const std::filesystem::path& table, int count,
                       const std::filesystem::path& output) {
  std::filesystem::create_directories(output.parent_path());
  const auto part = output.string() + ".tsv";
  {
    std::ifstream in(table);
    std::ofstream out(part);
    std::string line;
    for (int i = 0; i < count && std::getline(in, line); ++i) out << line << "\n";
  }
  const auto r =
      RunCommand(ShellQuote(tool) + " encode " + ShellQuote(part) + " -o " + ShellQuote(output.string()));
  std::filesystem::remove(part);
  if (r.status != 0) throw std::runtime_error("encode failed: " + r.output);
}
