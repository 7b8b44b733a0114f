#include "system/SingleInstance.h"

#include <iostream>

#include "system/windows/Wide.h"
#include "text/SafeText.h"

namespace {

// One game per user session: "Local\" names live in the session's own namespace.
constexpr char kMutexName[] = "Local\\yontaku.single-instance";

}  // namespace

LockResult LockFile(const std::string& path, std::string& why) {
  SetLastError(ERROR_SUCCESS);
  // The handle stays open, and the name taken, until the process ends, however it ends.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, Widen(path).c_str());
  const DWORD error = GetLastError();
  if (mutex == nullptr) {
    // Another kind of object by that name, or one this user may not open.
    why = SystemMessage(error);
    return error == ERROR_ACCESS_DENIED ? LockResult::Taken : LockResult::Unusable;
  }
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return LockResult::Taken;
  }
  return LockResult::Held;
}

bool AcquireSingleInstanceLock() {
  std::string why;
  switch (LockFile(kMutexName, why)) {
    case LockResult::Held: return true;
    case LockResult::Taken: return false;
    case LockResult::Unusable: break;
  }
  // Better to play than to refuse: only the guard against a second instance is lost.
  std::cerr << "yontaku: 二重起動を防ぐロック " << kMutexName << " を使えないため、ロックなしで起動します（"
            << why << "）。" << std::endl;
  return true;
}
