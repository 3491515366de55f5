/*
 * Talks to a speech-dispatcher server over a Unix or TCP socket, one request at a time. Once open
 * has connected and named the client, each command or text goes out through send, and reply then
 * reads the server's verdict before the next may start. Waits for the socket go through await,
 * which also watches a stop descriptor, so the end of the game can cut them short. Failures return
 * false and leave in why a phrase that Speech::run puts after the server's address.
 */
#include "engine/backend/sdl/ssip_link.hpp"

#include <fcntl.h>
#include <libspeechd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine::sdl {

namespace {

// The steady clock keeps deadlines right when the system's time of day is changed.
long long nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// A reply longer than this is not the protocol (its lines are short).
constexpr std::size_t kMaxReply = 4096;

bool setNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

std::string SpeechAddress::describe() const {
  return socketPath.empty() ? host + ":" + std::to_string(port) : socketPath;
}

bool defaultSpeechAddress(SpeechAddress& address, std::string& why) {
  // The library reads SPEECHD_ADDRESS and knows where the user's own server listens; it
  // connects to nothing.
  char* error = nullptr;
  SPDConnectionAddress* a = spd_get_default_address(&error);
  if (!a) {
    why = error ? error : "no address";
    std::free(error);
    return false;
  }
  std::free(error);
  // Frees the library's address on each return below; the strings are copied into address before
  // that.
  const std::unique_ptr<SPDConnectionAddress, void (*)(SPDConnectionAddress*)> owned(
      a, SPDConnectionAddress__free);
  if (a->method == SPD_METHOD_UNIX_SOCKET && a->unix_socket_name) {
    // An empty socketPath is what tells describe and open to use host and port, so one kind of
    // address clears the other's fields.
    address = {a->unix_socket_name, "", 0};
    return true;
  }
  if (a->method == SPD_METHOD_INET_SOCKET && a->inet_socket_host) {
    address = {"", a->inet_socket_host, a->inet_socket_port};
    return true;
  }
  why = "an address of a kind the game does not use";
  return false;
}

SsipLink::~SsipLink() {
  if (fd_ >= 0) ::close(fd_);
}

// The deadline is a point in time, not a duration, so an interrupted poll or a caller's repeated
// waits share one limit. True means only that poll reported something on the socket, which may be
// an error or a hang-up; the caller's next call on it finds out which.
bool SsipLink::await(short events, long long deadline, std::string& why) {
  for (;;) {
    const long long left = deadline - nowMillis();
    if (left <= 0) {
      why = "did not answer within " + std::to_string(kReplyMillis / 1000) + " seconds";
      return false;
    }
    pollfd fds[2] = {{fd_, events, 0}, {stop_, POLLIN, 0}};
    const int n = ::poll(fds, 2, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return false;
    }
    // Looked at before the socket, so a stop wins even when an answer has arrived too. Nothing
    // here reads the descriptor empty, so once it is readable later waits end at once as well. The
    // stopped_ flag lets Speech::run leave out that the game plays on.
    if (fds[1].revents) {
      why = "did not answer before the game ended";
      stopped_ = true;
      return false;
    }
    if (fds[0].revents) return true;
  }
}

bool SsipLink::open(const SpeechAddress& address, std::string& why) {
  const long long deadline = nowMillis() + kReplyMillis;
  if (!address.socketPath.empty()) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Equality is refused too, since the path needs a closing zero byte, which the zeroed addr
    // supplies: where sun_path has 108 bytes, a path of 107 still fits.
    if (address.socketPath.size() >= sizeof addr.sun_path) {
      why = "the socket's path is too long";
      return false;
    }
    std::memcpy(addr.sun_path, address.socketPath.data(), address.socketPath.size());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      why = std::strerror(errno);
      return false;
    }
  } else {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const auto port = std::to_string(address.port);
    if (const int e = ::getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found)) {
      why = ::gai_strerror(e);
      return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, ::freeaddrinfo);
    fd_ = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (fd_ < 0 || !setNonBlocking(fd_)) {
      why = std::strerror(errno);
      return false;
    }
    if (::connect(fd_, found->ai_addr, found->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        why = std::strerror(errno);
        return false;
      }
      // A socket becomes writable when the attempt to connect is over, whether or not it worked;
      // SO_ERROR holds the outcome.
      if (!await(POLLOUT, deadline, why)) return false;
      int error = 0;
      socklen_t len = sizeof error;
      ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len);
      if (error) {
        why = std::strerror(error);
        return false;
      }
    }
  }
  // Set before the first command, so that a server which accepts the connection but then fails the
  // exchange is reported as misbehaving, not as missing.
  reached_ = true;
  return command("SET self CLIENT_NAME user:zorelle:main", why);
}

bool SsipLink::setLanguage(std::string_view code, std::string& why) {
  return command("SET self LANGUAGE " + std::string(code), why);
}

bool SsipLink::send(std::string_view bytes, std::string& why) {
  const long long deadline = nowMillis() + kReplyMillis;
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a connection closed by the server into an EPIPE error; the default
    // SIGPIPE would end the whole game. A partial send just shortens bytes, and the loop goes on
    // with the rest under the same deadline.
    const auto n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!await(POLLOUT, deadline, why)) return false;
    } else {
      why = std::string("stopped taking messages (") + std::strerror(errno) + ")";
      return false;
    }
  }
  return true;
}

// Succeeds on a final line whose code starts with 2: "200-a" then "200 b" skips the first line and
// returns true at the second, while "300 c" returns false with the line in why. Bytes after the
// final line stay in in_ for the next call.
bool SsipLink::reply(std::string& why) {
  const long long deadline = nowMillis() + kReplyMillis;
  for (;;) {
    // Lines "NNN-text" go on, the line "NNN text" ends the reply.
    for (auto eol = in_.find("\r\n"); eol != std::string::npos; eol = in_.find("\r\n")) {
      const std::string line = in_.substr(0, eol);
      in_.erase(0, eol + 2);
      const bool code = line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                        std::isdigit(static_cast<unsigned char>(line[1])) &&
                        std::isdigit(static_cast<unsigned char>(line[2])) &&
                        (line[3] == ' ' || line[3] == '-');
      if (!code) {
        why = "answered what is not the speech protocol";
        return false;
      }
      if (line[3] == '-') continue;
      if (line[0] != '2') {
        why = "refused a request (" + line + ")";
        return false;
      }
      return true;
    }
    // Complete lines have been taken out by now, so this bounds a single unfinished line, not the
    // reply as a whole.
    if (in_.size() > kMaxReply) {
      why = "answered what is not the speech protocol";
      return false;
    }
    if (!await(POLLIN, deadline, why)) return false;
    char buf[1024];
    const auto n = ::read(fd_, buf, sizeof buf);
    if (n == 0) {
      why = "closed the connection";
      return false;
    }
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      why = std::strerror(errno);
      return false;
    }
    in_.append(buf, static_cast<std::size_t>(n));
  }
}

bool SsipLink::command(std::string_view line, std::string& why) {
  std::string bytes(line);
  bytes += "\r\n";
  return send(bytes, why) && reply(why);
}

// Takes two exchanges: the server must accept SPEAK before the text is sent, and it answers again
// after the closing dot. The text "Hi\n.5" goes out as the lines "Hi", "..5" and ".".
bool SsipLink::speak(std::string_view text, std::string& why) {
  if (!command("SPEAK", why)) return false;
  // The message ends with a line holding a single dot; a line of the text that begins with
  // one has it doubled.
  std::string body;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    // Text with "\r\n" endings would otherwise send the carriage return twice.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with('.')) body += '.';
    body.append(line);
    body += "\r\n";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  body += ".\r\n";
  return send(body, why) && reply(why);
}

bool SsipLink::cancel(std::string& why) {
  return command("CANCEL self", why);
}

// No reply is awaited, so leaving costs no wait for the server's answer. Closing only the sending
// side tells the server that nothing follows QUIT; the destructor closes the descriptor itself.
void SsipLink::quit() {
  std::string ignored;
  if (fd_ >= 0 && send("QUIT\r\n", ignored)) ::shutdown(fd_, SHUT_WR);
}

}  // namespace engine::sdl
