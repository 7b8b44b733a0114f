#include "system/Signals.h"

#include <signal.h>

#include <initializer_list>

void LetStopSignalsEndTheGame() {
  sigset_t stops;
  sigemptyset(&stops);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, s);
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}
