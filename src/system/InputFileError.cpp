#include "system/InputFileError.h"

#include "text/SafeText.h"

std::string InputPlace::Why() const {
  switch (kind) {
    case Kind::File: return {};
    case Kind::Missing: return "がありません";
    case Kind::Folder: return "はフォルダーです";
    case Kind::Unreachable: return "を開けません（" + cause + "）";
  }
  return {};
}

InputFileError NoInputFile(const std::string& what, const std::string& path, const InputPlace& place) {
  const std::string said = what + " " + Visible(path) + " " + place.Why() + "。";
  if (place.kind == InputPlace::Kind::Folder) {
    return InputFileError(InputFileError::Kind::NotRegular, said + "通常のファイルを指定してください。");
  }
  return InputFileError(InputFileError::Kind::CannotOpen, said);
}
