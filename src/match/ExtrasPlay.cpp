#include "match/ExtrasPlay.h"

void ExtrasPlay::ToggleMute() {
  settings.muted = !settings.muted;
  if (keeper) keeper->KeepSettings(settings);
}
