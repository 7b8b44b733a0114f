#include "system/OutputFile.h"

#include <algorithm>
#include <atomic>

#include "system/FileCalls.h"
#include "system/windows/Failure.h"
#include "system/windows/Wide.h"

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

// Windows has no file size limit of the process's own: a write that does not fit fails anyway.
void TakeFileSizeLimitAsWriteError() {}

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  return FileId(a, ia) && FileId(b, ib) && ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

Replacement WriteAndRename(const std::string& folder, const std::string& name, const std::string& text,
                           const std::function<void()>& written, const std::string&) {
  Replacement done;
  const std::wstring dir = Widen(folder);
  const std::wstring target = dir + L"\\" + Widen(name);
  const bool exists = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    // A file that another program holds open without sharing (a spreadsheet, an editor) cannot
    // be replaced; ReplaceFileW would find that out only after making a temporary file of its
    // own, which it leaves behind. Asked first, nothing is made.
    const HANDLE old =
        CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const DWORD error = old == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (old != INVALID_HANDLE_VALUE) CloseHandle(old);
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
      done.stage = Replacement::Stage::WriteFailed;
      done.failure = FailureOf(error);
      return done;
    }
  }

  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring temp;
  DWORD error = ERROR_SUCCESS;
  TempGuard guard(L"");
  // A name of our own in the same folder, so that the rename stays on one volume.
  for (int attempt = 0; attempt < kTemporaryNameTries && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = dir + L"\\." + Widen(name) + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(attempt) + L".tmp";
    gTemp = temp;
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    error = GetLastError();
    if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    done.stage = Replacement::Stage::FolderRefused;
    done.failure = FailureOf(error);
    return done;
  }
  guard.Armed();

  bool ok = true;
  for (size_t sent = 0; ok && sent < text.size();) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - sent, 1u << 30));
    DWORD n = 0;
    ok = WriteFile(file, text.data() + sent, chunk, &n, nullptr) && n > 0;
    sent += n;
  }
  ok = ok && FlushFileBuffers(file);
  error = ok ? ERROR_SUCCESS : GetLastError();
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
    done.stage = Replacement::Stage::WriteFailed;
    done.failure = FailureOf(error);
  }
  return done;
}
