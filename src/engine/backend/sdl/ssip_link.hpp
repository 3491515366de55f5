#pragma once
#include <string>
#include <string_view>

namespace engine::sdl {

/// Where the speech server listens: a Unix socket's path, or a host and port.
struct SpeechAddress {
  std::string socketPath;  ///< set for a Unix socket
  std::string host;        ///< else these
  int port = 0;
  /// How the error lines name it.
  std::string describe() const;
};

/// The speech server's address as the desktop gives it (`SPEECHD_ADDRESS`, or the user's own
/// socket), or false with why.
bool defaultSpeechAddress(SpeechAddress& address, std::string& why);

/// One connection to a speech server in its text protocol, every wait bounded: a server that
/// does not answer within kReplyMillis, answers what is not the protocol, or hangs up ends the
/// connection with a reason. A wait ends at once, failing, when the stop descriptor becomes
/// readable. Blocking by design: it runs on a thread of its own, never the game's.
class SsipLink {
 public:
  /// The longest the server may take for one reply (or to accept the connection).
  static constexpr int kReplyMillis = 2000;

  explicit SsipLink(int stopFd) : stop_(stopFd) {}
  ~SsipLink();
  SsipLink(const SsipLink&) = delete;
  SsipLink& operator=(const SsipLink&) = delete;

  /// Connects and introduces the game; false with why.
  bool open(const SpeechAddress& address, std::string& why);
  /// Whether a server took the connection (whatever it answered since).
  bool reached() const { return reached_; }
  /// Whether the last failure was the stop descriptor's, not the server's.
  bool stopped() const { return stopped_; }
  /// Asks for a voice of this language ("fr") for what follows; false with why.
  bool setLanguage(std::string_view code, std::string& why);
  /// Queues a message with the server; false with why.
  bool speak(std::string_view text, std::string& why);
  /// Stops what the server is saying for us and drops what it has queued; false with why.
  bool cancel(std::string& why);
  /// Says goodbye, without waiting long for the answer.
  void quit();

 private:
  bool command(std::string_view line, std::string& why);
  bool send(std::string_view bytes, std::string& why);
  /// Reads one whole reply (its last line "NNN text"); false unless its code is 2NN.
  bool reply(std::string& why);
  /// Waits until fd is ready for events before the deadline; false with why.
  bool await(short events, long long deadlineMillis, std::string& why);

  int stop_;
  int fd_ = -1;
  bool reached_ = false;
  bool stopped_ = false;
  std::string in_;
};

}  // namespace engine::sdl
