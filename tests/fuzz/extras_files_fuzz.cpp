// Arbitrary bytes as the extras mode's settings file and as its records file, decoded as the
// game decodes them. Neither reader may crash, hang or take longer than the text is long; what
// they read must be written back to a text that reads as the same thing.
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/RecordsFile.h"
#include "app/SettingsFile.h"
#include "system/TableEncoding.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckSettings(const std::string& text) {
  std::ostringstream err;
  const int foreign = ForeignSettingsLine(text);
  Require(foreign >= 0);
  const Extras read = ParseSettings(text, "settings.ini", Extras{.on = true}, err);
  std::ostringstream quiet;
  Require(ParseSettings(SettingsText(read), "settings.ini", Extras{.on = true}, quiet) == read);
  Require(quiet.str().empty() && ForeignSettingsLine(SettingsText(read)) == 0);
}

void CheckRecords(const std::string& text) {
  const ParsedRecords parsed = ParseRecords(text);
  Require(parsed.fault.empty() || parsed.records.empty());
  Require(!parsed.newer || !parsed.fault.empty());
  if (!parsed.fault.empty()) return;
  for (const auto& [id, r] : parsed.records) {
    Require(r.matches >= 0 && r.wins >= 0 && r.rankTotal >= 0);
    for (const int row : r.seen) Require(row >= 0 && row <= 32767);
  }
  // The text written from what was read reads back as itself.
  const std::string written = RecordsText(parsed.records);
  const ParsedRecords again = ParseRecords(written);
  Require(again.fault.empty());
  Require(RecordsText(again.records) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TableText text = TableToUtf8(std::string(reinterpret_cast<const char*>(data), size));
  if (!text.fault.empty()) return 0;  // the game sets such a file aside
  CheckSettings(text.utf8);
  CheckRecords(text.utf8);
  return 0;
}
