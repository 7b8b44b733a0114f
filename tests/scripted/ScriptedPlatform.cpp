#include "ScriptedPlatform.h"

#include <algorithm>
#include <stdexcept>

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
  lastPumpUs_ = nowUs_;
  keysAtPump_ = KeysNow();
  if (NowMs() >= closeAt && Form_QueryUnload(kUnloadFromOutside)) EndProcess();
  if (onPump) onPump();
}

void ScriptedPlatform::PumpEventsWithin(int32_t maxIdleMs) {
  idleLimits.push_back(maxIdleMs);
  // A key that changed, or a close request that came, since the last pump is waiting already.
  const bool waiting = KeysNow() != keysAtPump_ || HoldEdge(lastPumpUs_, nowUs_, true, true) ||
                       ClickIn(lastPumpUs_, nowUs_) || NowMs() >= closeAt;
  if (!waiting && maxIdleMs != 0) {
    ++sleeps;
    const Keys before = KeysNow();
    SleepUntil(maxIdleMs, [&](uint64_t fromUs) {
      return KeysNow() != before || HoldEdge(fromUs, nowUs_, true, true) || ClickIn(fromUs, nowUs_) ||
             NowMs() >= closeAt;
    });
  }
  PumpEvents();
}

void ScriptedPlatform::SleepUntilKeyUp(int32_t maxMs) {
  ++sleeps;
  Keys before = KeysNow();
  SleepUntil(maxMs, [&](uint64_t fromUs) {
    const Keys now = KeysNow();
    bool up = false;
    for (size_t i = 0; i < now.size(); ++i) up = up || (before[i] && !now[i]);
    before = now;
    return up || HoldEdge(fromUs, nowUs_, false, true);
  });
}

void ScriptedPlatform::SleepUntil(int32_t limitMs, const std::function<bool(uint64_t fromUs)>& wake) {
  constexpr uint64_t kHungUs = 3600ull * 1000 * 1000;  // an hour of virtual time with nothing
  const uint64_t end =
      limitMs < 0 ? nowUs_ + kHungUs : nowUs_ + uint64_t{static_cast<uint32_t>(limitMs)} * 1000;
  while (nowUs_ < end) {
    const uint64_t from = nowUs_;
    nowUs_ = std::min(end, nowUs_ + 1000);
    if (wake(from)) return;
  }
  if (limitMs < 0) throw std::runtime_error("the game slept for an hour of virtual time waiting for an event");
}

ScriptedPlatform::Keys ScriptedPlatform::KeysNow() {
  Keys keys{};
  for (size_t i = 0; i < keys.size(); ++i) {
    const int32_t key = i == 0 ? KEY_SPACE : KEY_1 + static_cast<int32_t>(i) - 1;
    keys[i] = keyDown && keyDown(key);
    for (const Hold& h : holds_) keys[i] = keys[i] || (h.key == key && h.fromUs <= nowUs_ && nowUs_ < h.toUs);
  }
  return keys;
}

bool ScriptedPlatform::HoldEdge(uint64_t fromUs, uint64_t toUs, bool starts, bool ends) const {
  for (const Hold& h : holds_) {
    if (starts && h.fromUs > fromUs && h.fromUs <= toUs) return true;
    if (ends && h.toUs > fromUs && h.toUs <= toUs) return true;
  }
  return false;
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

std::optional<Click> ScriptedPlatform::TakeClick() {
  std::optional<Click> first;
  uint64_t firstUs = UINT64_MAX;
  for (const Tap& t : clicks_) {
    if (t.us > lastClickQueryUs_ && t.us <= nowUs_ && t.us < firstUs) {
      first = t.at;
      firstUs = t.us;
    }
  }
  lastClickQueryUs_ = nowUs_;
  return first;
}

bool ScriptedPlatform::ClickIn(uint64_t fromUs, uint64_t toUs) const {
  for (const Tap& t : clicks_) {
    if (t.us > fromUs && t.us <= toUs) return true;
  }
  return false;
}

void ScriptedPlatform::ClickAt(int x, int y, uint64_t atMs) { clicks_.push_back({{x, y}, atMs * 1000}); }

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
