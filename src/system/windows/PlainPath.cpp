#include "system/windows/PlainPath.h"

namespace {

// The plain form of one path: without the prefix, or the path itself.
std::string Plain(const std::string& path) {
  // Longer plain names than MAX_PATH (260 with the ending zero) fail to open without the prefix.
  constexpr size_t kLongest = 259;
  const std::string prefix = "\\\\?\\";
  if (path.rfind(prefix, 0) != 0) return path;
  const std::string rest = path.substr(prefix.size());
  std::string plain;
  const bool drive = rest.size() >= 3 &&
                     ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z')) &&
                     rest[1] == ':' && rest[2] == '\\';
  if (drive) {
    plain = rest;
  } else if (rest.size() > 4 && (rest.rfind("UNC\\", 0) == 0 || rest.rfind("unc\\", 0) == 0)) {
    plain = "\\\\" + rest.substr(4);
  } else {
    return path;  // a volume's GUID or a device: no plain form
  }
  // The prefix also means "no . or .. and no / taken as a separator": such names keep it.
  if (plain.size() > kLongest || plain.find('/') != std::string::npos) return path;
  for (size_t start = 0; start <= plain.size();) {
    size_t end = plain.find('\\', start);
    if (end == std::string::npos) end = plain.size();
    const std::string part = plain.substr(start, end - start);
    if (part == "." || part == "..") return path;
    start = end + 1;
  }
  return plain;
}

}  // namespace

std::string PlainPathArgument(const std::string& argument) {
  if (argument.rfind("-", 0) == 0) {
    const size_t equals = argument.find('=');
    if (equals == std::string::npos) return argument;
    return argument.substr(0, equals + 1) + Plain(argument.substr(equals + 1));
  }
  return Plain(argument);
}
