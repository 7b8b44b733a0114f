#include "InstanceLock.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

bool InstanceLockIsFree(const std::string& display) {
  const std::string name = "io.github.yontaku.Yontaku/" + std::to_string(getuid()) + "/" + display;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] 0: abstract
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address),
                         static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) == 0;
  close(fd);
  return free;
}

SilentDisplay::SilentDisplay() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  for (int number = 150; number < 300; ++number) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(6000 + number));  // X's port for the display
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener_, 4) == 0) {
      name_ = "127.0.0.1:" + std::to_string(number);
      return;
    }
  }
}

SilentDisplay::~SilentDisplay() {
  if (client_ >= 0) close(client_);
  close(listener_);
}

bool SilentDisplay::Connected(int timeoutMs) {
  if (client_ >= 0) return true;
  pollfd p{listener_, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) != 1) return false;
  client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  return client_ >= 0;
}
