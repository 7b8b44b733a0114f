#include "system/SingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "system/posix/SingleInstanceSocket.h"

// The lock is a listening Unix socket in the abstract namespace: binding its name succeeds for
// one process only, it is no file (whatever XDG_RUNTIME_DIR or TMPDIR say, nothing is left
// behind), and the kernel frees the name when the process ends. Later starts connect to it and
// send one byte that asks for the window to come to the front.

namespace {

constexpr char kComeToFront = 'F';
constexpr size_t kMaxWaiting = 8;  // connections whose byte has not come yet

int toHolder = -1;  // in a later start: its connection to the game that holds it
// In the holder: a request has come since ToldToComeToFront last looked, and what wakes the
// event pump's wait. Both are set from the listening thread.
std::atomic<bool> told{false};
std::atomic<void (*)()> wakeUp{nullptr};

struct Address {
  sockaddr_un un{};
  socklen_t length = 0;
};

Address AbstractAddress(const std::string& name) {
  Address a;
  a.un.sun_family = AF_UNIX;
  // sun_path[0] stays 0: the abstract namespace. The name is never longer than what is left.
  const size_t n = std::min(name.size(), sizeof a.un.sun_path - 1);
  std::memcpy(a.un.sun_path + 1, name.data(), n);
  a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  return a;
}

// The user at the other end of a connected socket; -1 when the system does not say.
long PeerUser(int fd) {
  ucred cred{};
  socklen_t size = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return -1;
  return static_cast<long>(cred.uid);
}

// The holder's listening thread: it takes the connections of later starts and reads their byte,
// so that a request is seen while the game's main thread sleeps in an event wait. It touches
// nothing but its sockets and the two atomics, and lives until the process ends.
void Listen(int listener) {
  std::vector<int> waiting;  // later starts whose byte has not come yet
  for (;;) {
    std::vector<pollfd> fds{{listener, POLLIN, 0}};
    for (int w : waiting) fds.push_back({w, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int c; (c = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
      if (PeerUser(c) != static_cast<long>(getuid())) {
        close(c);  // another user's program: not a start of this game
        continue;
      }
      if (waiting.size() == kMaxWaiting) {
        close(waiting.front());
        waiting.erase(waiting.begin());
      }
      waiting.push_back(c);
    }
    for (auto it = waiting.begin(); it != waiting.end();) {
      char byte = 0;
      const ssize_t n = recv(*it, &byte, 1, 0);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        ++it;  // connected, the byte still on its way
        continue;
      }
      if (n == 1 && byte == kComeToFront) {
        told = true;
        if (void (*wake)() = wakeUp.load()) wake();
      }
      close(*it);
      it = waiting.erase(it);
    }
  }
}

}  // namespace

std::string LockName(unsigned long uid, const char* x11Display, const char* waylandDisplay) {
  std::string display;
  if (x11Display && *x11Display) {
    display = x11Display;
    const size_t colon = display.rfind(':');
    if (colon != std::string::npos) {
      const size_t dot = display.find('.', colon);
      if (dot != std::string::npos) display.erase(dot);  // the screen: the same display
      if (display.compare(0, colon, "unix") == 0) display.erase(0, colon);
    }
  } else if (waylandDisplay && *waylandDisplay) {
    display = std::string("wayland:") + waylandDisplay;
  }
  // Cut to what an abstract socket name can hold (107 bytes).
  return ("io.github.yontaku.Yontaku/" + std::to_string(uid) + "/" + display).substr(0, 107);
}

LockResult TakeLock(const std::string& name, LockRefusal& why) {
  const Address address = AbstractAddress(name);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    why.text = std::strerror(errno);
    return LockResult::Unusable;
  }
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address.un), address.length) == 0) {
    if (listen(fd, 16) != 0) {
      why.text = std::strerror(errno);
      close(fd);
      return LockResult::Unusable;
    }
    try {
      std::thread(Listen, fd).detach();
    } catch (const std::system_error&) {
      // Without the thread the lock still holds; only later starts cannot raise the window.
    }
    return LockResult::Held;  // until the process ends
  }
  const int error = errno;
  close(fd);
  if (error != EADDRINUSE) {
    why.text = std::strerror(error);
    return LockResult::Unusable;
  }
  // The name is taken. Anybody may bind an abstract name, so the holder must be a process of
  // this user: another user's must not stop the game from starting.
  const int c = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (c < 0) return LockResult::Taken;
  if (connect(c, reinterpret_cast<const sockaddr*>(&address.un), address.length) != 0) {
    close(c);  // a game that is just starting and not listening yet, or is swamped
    return LockResult::Taken;
  }
  const long holder = PeerUser(c);
  if (holder != static_cast<long>(getuid())) {
    why.otherUser = holder;
    close(c);
    return LockResult::Unusable;
  }
  toHolder = c;
  return LockResult::Taken;
}

LockResult TakeGameLock(std::string& shown, LockRefusal& why) {
  const std::string name = LockName(getuid(), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  shown = "@" + name;
  return TakeLock(name, why);
}

void TellRunningGameToComeToFront() {
  if (toHolder < 0) return;
  // MSG_NOSIGNAL: a game that has just ended must not end this start with SIGPIPE.
  (void)send(toHolder, &kComeToFront, 1, MSG_NOSIGNAL);
  close(toHolder);
  toHolder = -1;
}

bool ToldToComeToFront() { return told.exchange(false); }

void SetComeToFrontWakeUp(void (*wake)()) { wakeUp = wake; }

// A later start here only asks for the window (docs/behaviour.md): no note is kept.
void LeaveRunningGameNote(const std::string&) {}

std::string RunningGameNote() { return ""; }
