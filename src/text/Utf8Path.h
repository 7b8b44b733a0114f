// File names as the program keeps them, UTF-8 text, to and from std::filesystem paths.
#pragma once

#include <filesystem>
#include <string>

// A path built from UTF-8 text. A path built from a plain std::string is read in the system's
// code page on Windows, which turns every non-ASCII name into another one.
inline std::filesystem::path Utf8Path(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The path as UTF-8 text.
inline std::string PathUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
