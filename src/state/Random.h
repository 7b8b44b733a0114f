// The game's one random generator, seeded at start-up: the draws of the deal and the opponents.
#pragma once

#include <cstdint>
#include <random>

class Random {
 public:
  virtual ~Random() = default;
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // A uniform number in [0, 1) that never reaches 1.
  virtual double Next();

 private:
  std::mt19937_64 engine_{0};
};
