// A lock of one user's folder, held while a process reads a file there afresh and replaces it,
// so that two games of one user never write over each other's changes.
#pragma once

#include <cstdint>
#include <string>

class FolderLock {
 public:
  // Takes the lock through the lock file `path`, made when missing and left in place (so that a
  // third process never locks a file that another has just removed). Waits while another
  // process holds it, for at most a few seconds, so that a stuck process never stops the game.
  explicit FolderLock(const std::string& path);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return held_; }
  // Why the lock could not be had, for a message; empty when it is held.
  const std::string& Why() const { return why_; }

 private:
  intptr_t handle_ = -1;
  bool held_ = false;
  std::string why_;
};
