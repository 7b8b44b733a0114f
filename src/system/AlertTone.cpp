#include "system/AlertTone.h"

#include <cmath>
#include <numbers>

namespace {

// Byte by byte: GCC 12 warns wrongly (-Wstringop-overflow) when the vector grows by an
// initializer list here.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> AlertToneWave() {
  constexpr uint32_t kRate = 22050;
  constexpr uint32_t kFrames = kRate / 5;
  std::vector<uint8_t> wav;
  PutTag(wav, "RIFF");
  PutLE(wav, 36 + kFrames * 2, 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLE(wav, 16, 4);         // format chunk size
  PutLE(wav, 1, 2);          // PCM
  PutLE(wav, 1, 2);          // mono
  PutLE(wav, kRate, 4);      // frames per second
  PutLE(wav, kRate * 2, 4);  // bytes per second
  PutLE(wav, 2, 2);          // bytes per frame
  PutLE(wav, 16, 2);         // bits per sample
  PutTag(wav, "data");
  PutLE(wav, kFrames * 2, 4);
  for (uint32_t i = 0; i < kFrames; ++i) {
    const double sample = 12000.0 * std::sin(2.0 * std::numbers::pi * 880.0 * i / kRate);
    PutLE(wav, static_cast<uint16_t>(static_cast<int16_t>(sample)), 2);
  }
  return wav;
}
