#include "system/SingleInstance.h"

#include <iostream>

#include "system/GameLock.h"
#include "text/SafeText.h"

bool AcquireSingleInstanceLock() {
  std::string shown;
  LockRefusal why;
  switch (TakeGameLock(shown, why)) {
    case LockResult::Held: return true;
    case LockResult::Taken: return false;
    case LockResult::Unusable: break;
  }
  // Better to play than to refuse: only the guard against a second instance is lost.
  const std::string reason =
      why.otherUser >= 0 ? "ユーザー " + std::to_string(why.otherUser) + " が使っています" : why.text;
  std::cerr << "yontaku: 二重起動を防ぐロック " << Visible(shown) << " を使えないため、ロックなしで起動します（"
            << reason << "）。" << std::endl;
  return true;
}
