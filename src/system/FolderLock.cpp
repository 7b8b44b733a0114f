#include "system/FolderLock.h"

#include <chrono>
#include <thread>

#include "system/FileLock.h"
#include "system/FileWords.h"

namespace {

// A game holds the lock for as long as it takes to read and write a few small files.
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(10);

}  // namespace

FolderLock::FolderLock(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    SystemFailure failure;
    switch (TryLockFile(path, handle_, failure)) {
      case FileLockTry::Held: held_ = true; return;
      case FileLockTry::Failed: why_ = Reason(failure); return;
      case FileLockTry::Busy: break;
    }
    CloseLockFile(handle_);
    handle_ = -1;
    if (std::chrono::steady_clock::now() >= giveUp) {
      why_ = "ほかのプロセスが使い続けています";
      return;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

FolderLock::~FolderLock() {
  if (handle_ != -1) CloseLockFile(handle_);
}
