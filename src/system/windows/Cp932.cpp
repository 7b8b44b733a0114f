#include "system/Cp932Codec.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage = 932;

}  // namespace

std::optional<char32_t> SystemCp932ToChar(uint16_t code) {
  char in[2];
  int inLen = 0;
  if (code > 0xFF) in[inLen++] = static_cast<char>(code >> 8);
  in[inLen++] = static_cast<char>(code & 0xFF);
  wchar_t out[4];
  // Exactly one character, made of every byte of the code, or none at all.
  const int n = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, in, inLen, out, 4);
  if (n != 1 || (out[0] >= 0xD800 && out[0] <= 0xDFFF)) return std::nullopt;
  // Windows reads the unassigned single bytes 0x80, 0xA0 and 0xFD-0xFF as U+0080 and the private
  // U+F8F0-U+F8F3; they name no character, as on Linux, so a file reads the same on both.
  if (code <= 0xFF && (out[0] == 0x80 || (out[0] >= 0xF8F0 && out[0] <= 0xF8F3))) return std::nullopt;
  return out[0];
}

std::optional<uint16_t> SystemCharToCp932(char32_t c) {
  // The code page holds no character beyond the Basic Multilingual Plane.
  if (c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  const wchar_t in = static_cast<wchar_t>(c);
  unsigned char out[4];
  BOOL usedDefault = FALSE;
  // No best fit: a character the code page lacks must not turn into a look-alike.
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &in, 1, reinterpret_cast<char*>(out),
                                    sizeof out, nullptr, &usedDefault);
  if (usedDefault || (n != 1 && n != 2)) return std::nullopt;
  return static_cast<uint16_t>(n == 1 ? out[0] : (out[0] << 8 | out[1]));
}
