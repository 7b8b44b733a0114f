// What /proc tells of a running process: its processor time, how often it woke up, and its peak
// resident memory.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

// Calls `read` with the /proc folder of every thread of the process.
inline void ForEachThread(pid_t pid, const std::function<void(const std::filesystem::path&)>& read) {
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    read(task.path());
  }
}

// User plus system time of a process, in seconds: from the scheduler's nanosecond count of every
// thread where the kernel keeps one, else from the clock ticks (10 ms) of /proc/PID/stat.
inline double CpuSeconds(pid_t pid) {
  double ns = 0;
  bool counted = false;
  ForEachThread(pid, [&](const std::filesystem::path& task) {
    std::ifstream in(task / "schedstat");
    double onCpu = 0;
    if (in >> onCpu) {
      ns += onCpu;
      counted = true;
    }
  });
  if (counted) return ns / 1e9;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  std::istringstream rest(all.substr(all.rfind(')') + 2));
  std::string field;
  unsigned long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoul(field);
    if (i == 15) stime = std::stoul(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Voluntary context switches of all the process's threads so far: each is a sleep in the
// system (a wait for an event, a timer, a reply) that later ended in a wake-up.
inline long VoluntarySwitches(pid_t pid) {
  long total = 0;
  ForEachThread(pid, [&](const std::filesystem::path& task) {
    std::ifstream in(task / "status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
    }
  });
  return total;
}

// The process's peak resident memory so far (VmHWM), in kilobytes; -1 when it is gone.
inline long PeakKilobytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}
