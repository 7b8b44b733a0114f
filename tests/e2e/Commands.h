// Running shell commands from end-to-end tests, and small question files made with the tool.
#pragma once

#include <filesystem>
#include <string>

struct CommandResult {
  int status = -1;     // the exit status; -1 when the command could not run or was killed
  std::string output;  // stdout and stderr together
};

// Runs a command line through /bin/sh and collects what it prints.
CommandResult RunCommand(const std::string& command);

// Quotes a word for /bin/sh.
std::string ShellQuote(const std::string& word);

// The number of lines of a question table.
int LinesOf(const std::filesystem::path& table);

// Writes a question file of the first `count` questions of `table` with `tool` encode.
void WriteQuestionFile(const std::string& tool, const std::filesystem::path& table, int count,
                       const std::filesystem::path& output);
