#include "system/FileWords.h"

std::string FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Regular: return "通常のファイル";
    case FileKind::Folder: return "フォルダー";
    case FileKind::Fifo: return "名前付きパイプ（FIFO）";
    case FileKind::CharDevice: return "文字デバイス";
    case FileKind::BlockDevice: return "ブロックデバイス";
    case FileKind::Socket: return "ソケット";
    case FileKind::Pipe: return "名前付きパイプ";
    case FileKind::Device: return "デバイス";
    case FileKind::Other: break;
  }
  return "通常のファイルではないもの";
}

std::string Reason(const SystemFailure& failure) {
  if (!failure.text.empty()) return failure.text;
  return "エラー " + std::to_string(failure.code);
}
