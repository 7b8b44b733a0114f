#include "PrivateDisplay.h"

#include "XSession.h"

std::string PrivateDisplay() {
  static XServer server;
  return server.Name();
}
