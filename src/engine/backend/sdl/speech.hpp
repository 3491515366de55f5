#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/access/presenter.hpp"

namespace engine::sdl {

/// Speaks the game's messages and the name of each button the keyboard focus lands on through
/// the desktop's speech server (speech-dispatcher), while speech is on. A message or a move of
/// the focus by a key cuts off what was being said; the focus placed on a new screen's first
/// button waits its turn. Without a server, one line on the error stream says so and the game
/// plays on silently.
class Speech : public AccessPresenter {
 public:
  explicit Speech(std::ostream& err);
  ~Speech() override;
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  void show(const AccessTree&) override {}
  void say(std::string_view message) override;
  void focused(const AccessNode& button, bool byKey) override;
  void speaking(bool on) override;
  bool readsPlaces() const override { return false; }

 private:
  void speak(std::string_view text, bool interrupt);
  bool connect();

  std::ostream& err_;
  struct Connection;  // the speech server's, closed with it
  std::unique_ptr<Connection> connection_;
  bool on_ = false;
  bool failed_ = false;  // told once that there is no server; not tried again
};

}  // namespace engine::sdl
