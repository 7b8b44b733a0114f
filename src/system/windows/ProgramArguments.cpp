#include "system/ProgramArguments.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>

#include "system/windows/PlainPath.h"
#include "system/windows/Wide.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int n = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> args;
  // The program's name first, as it is; then every path in the form the rest of the program reads.
  for (int i = 0; i < n; ++i) args.push_back(i == 0 ? Narrow(wide[i]) : PlainPathArgument(Narrow(wide[i])));
  LocalFree(wide);
  return args;
}

namespace {

UINT gPreviousOutputCp = 0;

void RestoreOutputCp() { SetConsoleOutputCP(gPreviousOutputCp); }

}  // namespace

void UseUtf8Console() {
  // The console window outlives the program: its code page is put back at the end.
  gPreviousOutputCp = GetConsoleOutputCP();
  if (gPreviousOutputCp != 0 && gPreviousOutputCp != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
    std::atexit(RestoreOutputCp);
  }
}
