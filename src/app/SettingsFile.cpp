#include "app/SettingsFile.h"

#include <array>
#include <sstream>
#include <string_view>

#include "text/SafeText.h"

namespace {

// Strips spaces, tabs and carriage returns from both ends, so a file saved with CRLF endings still
// parses: " muted = on" becomes "muted = on". All-blank input gives an empty view.
std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Every key of the file with its field, the mute flag after the switches.
struct Key {
  std::string_view name;
  bool Extras::*flag;
};
// Rebuilt from kExtraSwitches on each call, so a switch added there is read and written with no
// change here.
std::array<Key, kExtraSwitches.size() + 1> Keys() {
  std::array<Key, kExtraSwitches.size() + 1> keys;
  for (size_t i = 0; i < kExtraSwitches.size(); ++i) keys[i] = {kExtraSwitches[i].key, kExtraSwitches[i].flag};
  keys.back() = {"muted", &Extras::muted};
  return keys;
}

}  // namespace

Extras ParseSettings(const std::string& text, const std::string& path, const Extras& base, std::ostream& err) {
  Extras settings = base;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // a BOM from an editor
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    const std::string where = Visible(path) + ":" + std::to_string(lineNo) + ": ";
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      err << "yontaku: " << where << "「キー=値」の形ではありません: 「" << Excerpt(line) << "」\n";
      continue;
    }
    const std::string_view key = Trimmed(line.substr(0, eq));
    const std::string_view value = Trimmed(line.substr(eq + 1));
    // Keys are compared exactly. An unknown or differently cased key matches nothing and is
    // skipped without a report. A key given twice ends with its last valid value.
    for (const Key& k : Keys()) {
      if (k.name != key) continue;
      // Values are case-sensitive too: "On" is reported and leaves the field as base or an earlier
      // line set it.
      if (value == "on" || value == "1" || value == "true" || value == "yes") {
        settings.*k.flag = true;
      } else if (value == "off" || value == "0" || value == "false" || value == "no") {
        settings.*k.flag = false;
      } else {
        err << "yontaku: " << where << std::string(key) << " の値は on か off で書いてください: 「"
            << Excerpt(value) << "」\n";
      }
    }
  }
  return settings;
}

int ForeignSettingsLine(const std::string& text) {
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    const std::string_view line = Trimmed(raw);
    if (!line.empty() && line[0] != '#' && line[0] != ';' && line.find('=') == std::string_view::npos)
      return lineNo;
  }
  return 0;
}

std::string SettingsText(const Extras& settings) {
  std::string text =
      "# ４択クイズ yontaku のおまけモードの設定（yontaku --extras で遊ぶときに読みます）。\n"
      "# 各行は「キー=on」か「キー=off」です。\n";
  for (const Key& k : Keys()) text += std::string(k.name) + "=" + (settings.*k.flag ? "on" : "off") + "\n";
  return text;
}
