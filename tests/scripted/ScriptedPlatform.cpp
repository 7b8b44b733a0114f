#include "ScriptedPlatform.h"

#include "platform/WindowClose.h"

const FontFace& TestFace() {
  static const FontFace face = FindJapaneseFace();
  return face;
}

double ScriptedRandom::Next() {
  ++draws;
  if (queue.empty()) return Random::Next();
  const double r = queue.front();
  queue.pop_front();
  return r;
}

ScriptedPlatform::ScriptedPlatform(uint32_t startTick)
    : canvas_(std::make_unique<Canvas>(TestFace())), startTick_(startTick) {
  canvas_->KeepLog(true);
  random.Seed(1);
}

void ScriptedPlatform::Refresh() {
  ++refreshes;
  canvas_->Note("Refresh");
}

void ScriptedPlatform::PumpEvents() {
  ++pumps;
  nowUs_ += pumpStepUs;
  if (NowMs() >= closeAt && Form_QueryUnload(kUnloadFromOutside)) EndProcess();
  if (onPump) onPump();
}

int16_t ScriptedPlatform::GetAsyncKeyState(int32_t key) {
  ++keyQueries;
  nowUs_ += queryStepUs;
  // Pressed since the previous query: a hold that began after it (or ever, on the first query).
  auto [last, first] = lastQueryUs_.try_emplace(key, 0);
  const auto since = first ? int64_t{-1} : static_cast<int64_t>(last->second);
  bool down = keyDown && keyDown(key);
  bool pressedSince = false;
  for (const Hold& h : holds_) {
    if (h.key != key) continue;
    down = down || (h.fromUs <= nowUs_ && nowUs_ < h.toUs);
    pressedSince = pressedSince || (static_cast<int64_t>(h.fromUs) > since && h.fromUs <= nowUs_);
  }
  last->second = nowUs_;
  return down ? static_cast<int16_t>(-32768) : pressedSince ? 1 : 0;
}

uint32_t ScriptedPlatform::GetTickCount() {
  ++tickReads;
  const uint32_t tick = PeekTick();
  nowUs_ += tickStepUs;
  return tick;
}

void ScriptedPlatform::Sleep(uint32_t milliseconds) {
  ++sleeps;
  nowUs_ += uint64_t{milliseconds} * 1000;
}

void ScriptedPlatform::Press(int32_t key, uint64_t from, uint64_t to) {
  holds_.push_back({key, from * 1000, to * 1000});
}

std::vector<std::string> ScriptedPlatform::LogWith(const std::string& part) const {
  std::vector<std::string> out;
  for (const auto& e : Log()) {
    if (e.find(part) != std::string::npos) out.push_back(e);
  }
  return out;
}
