#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "engine/backend/sdl/fonts.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/storage/file_boxes.hpp"

namespace zorelle {

/// The desktop's platform facts: the boxes are files in the data folder (unless `o` brings a
/// medium of its own), the advert id is the store's.
SessionOptions onTheDesktop(SessionOptions o, engine::BoxMedium& files);

/// The game without a window or audio device, on virtual time: what --headless runs, and what
/// the tests, the monkey and the benchmarks drive. Its boxes are files in the data folder
/// unless the options bring a medium.
class HeadlessGame {
 public:
  explicit HeadlessGame(const SessionOptions& o);

  /// Touches in content units.
  /// at: when the press was made on the game's clock, for a press handed over late (as a
  /// stalled window hands it); none: now.
  void down(double x, double y, std::optional<engine::Millis> at = std::nullopt);
  void up(double x, double y);
  void tap(double x, double y, std::optional<engine::Millis> at = std::nullopt);
  /// Keys by their plain names (engine/input/keys.hpp): down, up, or down then up.
  void keyDown(const std::string& key, std::optional<engine::Millis> at = std::nullopt);
  void keyUp(const std::string& key);
  void key(const std::string& key, std::optional<engine::Millis> at = std::nullopt);
  /// Advances the clock, running every timer and tween end that falls due. Returns false if
  /// that would pass the clock's maximum (engine::kClockMax), where it then stops.
  bool wait(engine::Millis ms);
  /// Draws a frame and writes it as a PNG at the screen's pixel size; the file is replaced
  /// whole or not at all. On failure, reason says why.
  bool shot(const std::filesystem::path& file, std::string& reason);
  /// Draws a frame (into memory only).
  bool render();
  /// The dump lines: every live object of the current screen and of the overlays.
  std::vector<std::string> dump();

  Session& session() { return session_; }
  engine::sdl::Fonts& fonts() { return fonts_; }
  Game& game() { return *session_.game; }
  engine::Runtime& rt() { return *session_.runtime; }
  const DisplayConfig& display() const { return session_.display; }
  engine::sdl::Offscreen* offscreen() { return offscreen_.get(); }

 private:
  /// The frame step a window takes before each frame, after each command: the clock to now,
  /// the access tree and the focus up to date; with drawn, the draw list of this instant too.
  void step(engine::Millis now, bool drawn = false);
  void refresh() { step(rt().scheduler.now()); }

  engine::sdl::Libraries libs_{false};
  engine::sdl::Fonts fonts_;
  engine::FileBoxes files_;
  SessionOptions options_;
  Session session_;
  std::unique_ptr<engine::sdl::Offscreen> offscreen_;
  /// The frame the last picture was drawn from.
  engine::Frame frame_;
};

}  // namespace zorelle
