#include "system/SingleInstance.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "system/windows/NamedMutex.h"
#include "system/windows/Wide.h"
#include "text/GameTitle.h"

namespace {

// One game per user session: "Local\" names live in the session's own namespace.
constexpr char kMutexName[] = "Local\\yontaku.single-instance";

// The running game's note: a section of the page file by this name, which the system frees when
// the game ends.
constexpr wchar_t kNoteName[] = L"Local\\yontaku.running-game";
constexpr DWORD kNoteSize = 4096;

// The class that SDL gives every window it makes; the game's caption starts with its title.
constexpr wchar_t kWindowClass[] = L"SDL_app";

BOOL CALLBACK ShowIfGame(HWND window, LPARAM found) {
  wchar_t name[64] = {};
  if (!GetClassNameW(window, name, 64) || std::wcscmp(name, kWindowClass) != 0) return TRUE;
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  const std::wstring captionStart = Widen(kGameTitle);
  if (std::wcsncmp(title, captionStart.c_str(), captionStart.size()) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

LockResult TakeNamedMutex(const std::string& name, LockRefusal& why) {
  SetLastError(ERROR_SUCCESS);
  // The handle stays open, and the name taken, until the process ends, however it ends.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, Widen(name).c_str());
  const DWORD error = GetLastError();
  if (mutex == nullptr) {
    // Another kind of object by that name, or one this user may not open.
    why.text = SystemMessage(error);
    return error == ERROR_ACCESS_DENIED ? LockResult::Taken : LockResult::Unusable;
  }
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return LockResult::Taken;
  }
  return LockResult::Held;
}

LockResult TakeGameLock(std::string& shown, LockRefusal& why) {
  shown = kMutexName;
  return TakeNamedMutex(kMutexName, why);
}

// Windows lets the program that the player just started hand the foreground on, so the later
// start finds the game's window by its class and caption and brings it up itself; the running
// game is never asked, and a game whose window is not shown yet is not found.
void TellRunningGameToComeToFront() {
  HWND window = nullptr;
  EnumWindows(ShowIfGame, reinterpret_cast<LPARAM>(&window));
  if (window == nullptr) return;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
}

// The later start brings the window up itself (above), so no request ever reaches the game.
bool ToldToComeToFront() { return false; }

void SetComeToFrontWakeUp(void (*)()) {}

void LeaveRunningGameNote(const std::string& what) {
  // Left open until the process ends, so that the note lives as long as the game.
  static HANDLE section =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kNoteSize, kNoteName);
  if (section == nullptr) return;
  auto* view = static_cast<char*>(MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, kNoteSize));
  if (view == nullptr) return;
  const size_t n = std::min<size_t>(what.size(), kNoteSize - 1);
  std::memcpy(view, what.data(), n);
  view[n] = '\0';
  UnmapViewOfFile(view);
}

std::string RunningGameNote() {
  // The game leaves its note at once after taking the lock; a start a few milliseconds later may
  // come between the two.
  for (int tries = 0; tries < 25; ++tries) {
    if (tries > 0) Sleep(20);
    HANDLE section = OpenFileMappingW(FILE_MAP_READ, FALSE, kNoteName);
    if (section == nullptr) continue;
    std::string note;
    if (const auto* view = static_cast<const char*>(MapViewOfFile(section, FILE_MAP_READ, 0, 0, kNoteSize))) {
      note.assign(view, strnlen(view, kNoteSize));
      UnmapViewOfFile(view);
    }
    CloseHandle(section);
    if (!note.empty()) return note;
  }
  return "";
}
