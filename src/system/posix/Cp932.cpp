#include "system/Cp932Codec.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      int error = errno;
      // glibc says EINVAL also when it could not open the converter's module for want of a
      // file descriptor: a file that cannot be opened either tells the real cause.
      if (error == EINVAL) {
        const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (probe >= 0) close(probe);
        if (probe < 0 && (errno == EMFILE || errno == ENFILE)) error = errno;
      }
      if (error != EINVAL) throw CodeConversionCannotStart(std::strerror(error));
      throw NoCodeConversion(from, to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  // Converts all of `in`; false when any of it is no character of the source code page.
  bool Convert(const char* in, size_t inLen, char* out, size_t& outLen) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    char* dst = out;
    size_t left = outLen;
    if (iconv(cd_, &src, &inLen, &dst, &left) == static_cast<size_t>(-1) || inLen != 0) return false;
    if (iconv(cd_, nullptr, nullptr, &dst, &left) == static_cast<size_t>(-1)) return false;
    outLen -= left;
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<char32_t> SystemCp932ToChar(uint16_t code) {
  static Converter converter("UTF-32LE", "CP932");
  char in[2];
  size_t inLen = 0;
  if (code > 0xFF) in[inLen++] = static_cast<char>(code >> 8);
  in[inLen++] = static_cast<char>(code & 0xFF);
  unsigned char out[16];
  size_t outLen = sizeof out;
  // Exactly one character, made of every byte of the code, or none at all.
  if (!converter.Convert(in, inLen, reinterpret_cast<char*>(out), outLen) || outLen != 4) {
    return std::nullopt;
  }
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

std::optional<uint16_t> SystemCharToCp932(char32_t c) {
  static Converter converter("CP932", "UTF-32LE");
  const char in[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                      static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
  unsigned char out[8];
  size_t outLen = sizeof out;
  if (!converter.Convert(in, sizeof in, reinterpret_cast<char*>(out), outLen) || (outLen != 1 && outLen != 2)) {
    return std::nullopt;
  }
  return static_cast<uint16_t>(outLen == 1 ? out[0] : (out[0] << 8 | out[1]));
}
