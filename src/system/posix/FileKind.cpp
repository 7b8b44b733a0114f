#include "system/posix/FileKind.h"

#include <sys/stat.h>

std::string FileKindName(unsigned mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return "通常のファイル";
    case S_IFDIR: return "フォルダー";
    case S_IFIFO: return "名前付きパイプ（FIFO）";
    case S_IFCHR: return "文字デバイス";
    case S_IFBLK: return "ブロックデバイス";
    case S_IFSOCK: return "ソケット";
    default: return "通常のファイルではないもの";
  }
}
