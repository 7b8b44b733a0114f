// A fresh folder for each test, named after the process, and removed afterwards, so that tests
// running side by side never meet in the temporary directory.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    static int made = 0;  // a short name: paths appear in the messages that tests measure
    path_ = std::filesystem::temp_directory_path() /
            ("yontaku-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  // The path of `name` in the folder.
  std::string Place(const std::string& name) const { return (path_ / name).string(); }
  // Writes `bytes` to `name` in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return Place(name);
  }

 private:
  std::filesystem::path path_;
};
