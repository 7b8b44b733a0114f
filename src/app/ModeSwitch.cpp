/*
 * Compares YONTAKU_EXTRAS exactly, without trimming, so " 1" or "true" is refused; Visible prints
 * the refused value.
 */
#include "app/ModeSwitch.h"

#include <string>

#include "text/SafeText.h"

std::optional<bool> ExtrasFromEnvironment(const char* value, std::ostream& err) {
  if (!value || !*value) return false;
  const std::string text = value;
  if (text != "0" && text != "1") {
    err << "yontaku: 環境変数 YONTAKU_EXTRAS には 1（おまけモード）か 0 を指定してください: " << Visible(text)
        << "\n";
    return std::nullopt;
  }
  return text == "1";
}
