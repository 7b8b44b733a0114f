// The encodings in which spreadsheets and editors save a table or a settings file, read back
// into UTF-8.
#pragma once

#include <string>

struct TableText {
  std::string utf8;      // the table's text, without a byte-order mark
  std::string encoding;  // how it was read, for a notice; empty for plain UTF-8
  std::string fault;     // why it could not be read as any of them; empty when it could
};

// UTF-8 with or without a byte-order mark; UTF-16LE or UTF-16BE with one; code page 932 when
// the bytes are not UTF-8 and are code page 932 throughout. Bytes that are none of these are
// given back unchanged, so that the line reader can name each bad byte, with the fault set.
TableText TableToUtf8(std::string bytes);
