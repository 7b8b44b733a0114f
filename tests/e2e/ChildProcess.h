// A program started in a child process with its standard error in a file: for starts that
// GameProcess, which always sets DISPLAY and passes the test's surroundings on, does not offer.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
 public:
  // Runs `argv` (the program first) with its standard error appended to `stderrPath`; `setUp`
  // runs in the child just before the program, to change its environment and limits. The child
  // is killed when the test process dies.
  ChildProcess(const std::vector<std::string>& argv, const std::string& stderrPath,
               const std::function<void()>& setUp);
  // Kills the child if it is still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Running();
  // The exit status (128 + the signal for a killed child), or -1 if it still runs after `timeout`.
  int WaitExit(std::chrono::milliseconds timeout);
  std::string Stderr() const;

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  std::string stderrPath_;
};

}  // namespace e2e
