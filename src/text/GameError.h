// The one kind of failure that stops the game: the message says what is wrong and where.
#pragma once

#include <stdexcept>
#include <string>

class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
