#include "system/OutputFile.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "system/windows/FileKind.h"
#include "system/windows/Wide.h"
#include "text/GameError.h"
#include "text/SafeText.h"

// <windows.h> names ReplaceFileW so; the routine here is our own.
#undef ReplaceFile

namespace {

// The temporary file that Ctrl+C or closing the console removes; set only while it exists.
std::wstring gTemp;
std::atomic<bool> gHaveTemp{false};

BOOL WINAPI RemoveTemp(DWORD) {
  // The file is open with FILE_SHARE_DELETE: it goes when the ending process closes it.
  if (gHaveTemp) DeleteFileW(gTemp.c_str());
  return FALSE;  // the default handler then ends the process
}

class TempGuard {
 public:
  explicit TempGuard(const std::wstring& temp) {
    gTemp = temp;
    SetConsoleCtrlHandler(RemoveTemp, TRUE);
  }
  void Armed() { gHaveTemp = true; }
  ~TempGuard() {
    gHaveTemp = false;
    SetConsoleCtrlHandler(RemoveTemp, FALSE);
  }
};

// The volume and file number of the file at path, when it exists.
bool FileId(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE h = CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  return ok;
}

}  // namespace

std::string WriteTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path at(Widen(path));
  // As many links as Linux follows before it calls the chain a loop.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return Narrow(at.wstring());
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) return Narrow(at.wstring());
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  throw GameError(Visible(path) + ": シンボリックリンクが循環しています。");
}

// Windows has no file size limit of the process's own: a write that does not fit fails anyway.
void TakeFileSizeLimitAsWriteError() {}

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  return FileId(a, ia) && FileId(b, ib) && ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

void ReplaceFile(const std::string& path, const std::string& text, const std::function<void()>& written) {
  const std::string shown = Visible(path);
  // A symbolic link stays, and the file it points at is replaced.
  const std::wstring target = Widen(WriteTarget(path));
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    throw GameError(shown + " は" + FolderKindName() + "です。書き出せません。");
  }
  const std::filesystem::path where(target);
  const std::wstring dir = where.has_parent_path() ? where.parent_path().wstring() : L".";
  const std::wstring base = where.filename().wstring();

  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring temp;
  DWORD createError = ERROR_SUCCESS;
  TempGuard guard(L"");
  // A name of our own in the same folder, so that the rename stays on one volume.
  for (unsigned attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = dir + L"\\." + base + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(attempt) + L".tmp";
    gTemp = temp;
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    createError = GetLastError();
    if (file == INVALID_HANDLE_VALUE && createError != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    throw GameError(shown + ": 一時ファイルを作れません（" + SystemMessage(createError) + "）。");
  }
  guard.Armed();

  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 30));
    DWORD n = 0;
    ok = WriteFile(file, text.data() + done, chunk, &n, nullptr) && n > 0;
    done += n;
  }
  ok = ok && FlushFileBuffers(file);
  DWORD error = ok ? ERROR_SUCCESS : GetLastError();
  CloseHandle(file);
  if (ok && written) written();
  if (ok) {
    // ReplaceFileW keeps the old file's attributes and security. The move replaces too: another
    // writer may have made the file meanwhile, and the last one to finish wins, as with rename().
    ok = (exists && ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                 nullptr, nullptr)) ||
         MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) error = GetLastError();
  }
  if (!ok) {
    DeleteFileW(temp.c_str());
    throw GameError(shown + ": 書き込めません（" + SystemMessage(error) + "）。");
  }
}
