#pragma once
#include <condition_variable>
#include <deque>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/access/presenter.hpp"

namespace engine::sdl {

/// Speaks the game's messages and the name of each button the keyboard focus lands on through
/// the desktop's speech server (speech-dispatcher), while speech is on. The first message of a
/// press, and a move of the focus by a key, cut off what was being said: it belongs to an
/// earlier press. The press's later messages ("Skipped." then "Correct! ...", a dialog's text)
/// and the focus placed on a new screen's first button wait their turn behind it.
///
/// The game never waits for the server: what is to be said is handed to a thread of the
/// speech's own (it touches nothing of the game's), which talks to the server with a time limit
/// on every answer. A server that is missing, silent, slow beyond that limit, or that answers
/// what is not its protocol, is given up for the run with one line on the error stream, and the
/// game plays on silently.
class Speech : public AccessPresenter {
 public:
  explicit Speech(std::ostream& err);
  /// Lets the thread say what it was given while the server keeps taking it (a server that
  /// takes nothing for kFinishMillis is not waited for), then ends it.
  ~Speech() override;
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  void show(const AccessTree&) override {}
  void say(std::string_view message) override;
  void pressBegan() override { cutNext_ = true; }
  void focused(const AccessNode& button, bool byKey) override;
  void speaking(bool on) override;
  void setLanguage(std::string_view code) override;
  bool speaks() const override { return true; }
  bool readsPlaces() const override { return false; }

  /// How long the end of the game waits for the server to take the next message.
  static constexpr int kFinishMillis = 1000;
  /// At most this many messages wait for the server; older ones give way. A headless run says a
  /// whole round in an instant of its clock, so the bound is only against a server that falls
  /// behind for good.
  static constexpr std::size_t kMaxWaiting = 4096;

 private:
  struct Request {
    std::string text;  ///< empty: only stop what is being said
    bool cut;          ///< stop what is being said first
  };
  void speak(std::string_view text, bool cut);
  /// Prints the line for a server given up, once, from the game's thread.
  void tellFailure();
  void run();

  std::ostream& err_;
  bool on_ = false;
  bool cutNext_ = true;         ///< no message of the press that began has been said yet
  int stopPipe_[2] = {-1, -1};  // written once to end the thread's waits at once

  std::mutex mutex_;  // guards what follows
  std::condition_variable wake_;
  std::deque<Request> waiting_;
  bool finishing_ = false;
  bool done_ = false;     ///< the thread has ended
  std::size_t sent_ = 0;  ///< requests the server has taken
  std::string language_;  ///< asked of the server once connected; empty: its own
  std::string failure_;   ///< why the server was given up, until told
  bool failed_ = false;   ///< given up: nothing more is sent
  bool told_ = false;

  std::thread thread_;  // last: started after everything it uses
};

}  // namespace engine::sdl
