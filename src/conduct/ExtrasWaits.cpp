#include "conduct/ExtrasWaits.h"

#include "helpers/WaitForSpace.h"
#include "match/ExtrasPlay.h"
#include "platform/Platform.h"

void WaitToGoOn(Platform& io, ExtrasPlay* x) {
  if (!x || !x->On()) {
    WaitForSpace(io);
    return;
  }
  KeyPresses keys(io, {KEY_M});
  io.TakeClick();  // a click that came before the screen does not leave it
  WaitForSpaceOr(io, [&] {
    if (keys.Pressed(KEY_M)) x->ToggleMute();
    return io.TakeClick().has_value() && x->Has(&Extras::pointer);
  });
}

bool WaitToGoOnOrRecords(Platform& io, ExtrasPlay& x) {
  KeyPresses keys(io, {KEY_M, KEY_R});
  io.TakeClick();  // a click that came before the screen does not leave it
  bool records = false;
  WaitForSpaceOr(io, [&] {
    if (keys.Pressed(KEY_M)) x.ToggleMute();
    records = keys.Pressed(KEY_R);
    return records || (io.TakeClick().has_value() && x.Has(&Extras::pointer));
  });
  return records;
}

MuteKey::MuteKey(Platform& io, ExtrasPlay* x) : x_(x && x->On() ? x : nullptr) {
  if (x_) keys_.emplace(io, std::vector<int32_t>{KEY_M});
}

void MuteKey::Look() {
  if (x_ && keys_->Pressed(KEY_M)) x_->ToggleMute();
}
