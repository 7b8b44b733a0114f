#include "system/windows/FileKind.h"

std::string FolderKindName() { return "フォルダー"; }

std::string HandleKindName(HANDLE file) {
  switch (GetFileType(file)) {
    case FILE_TYPE_CHAR: return "デバイス";
    case FILE_TYPE_PIPE: return "名前付きパイプ";
    default: return "通常のファイルではないもの";
  }
}
