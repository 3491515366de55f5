#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/headless_game.hpp"
#include "game/unseen_touch_guard.hpp"
#include "support/temp_dir.hpp"

namespace zorelle::test {

/// Appends this object and every object below it, in drawing order.
void collect(engine::Node& n, std::vector<engine::Node*>& out);

/// Starts the real game on the headless backend with its own data folder, and reads back
/// what it shows, plays, stores and prints.
class GameTest : public ::testing::Test {
 protected:
  /// Starts (or restarts, keeping the data folder) the game on a screen of this pixel size.
  void start(int pixelW = 750, int pixelH = 1334, std::uint64_t seed = 1);

  HeadlessGame& g() { return *game_; }
  Game& game() { return game_->game(); }
  engine::Runtime& rt() { return game_->rt(); }
  const std::filesystem::path& dataDir() const { return data_.path(); }

  /// The live object with this name on the current screen or the overlays, or null.
  engine::Node* find(const std::string& name);
  template <class T>
  T* find(const std::string& name) {
    return dynamic_cast<T*>(find(name));
  }
  /// Every live object of the current screen and the overlays, bottom to top.
  std::vector<engine::Node*> objects();
  /// Names of the objects in drawing order.
  std::vector<std::string> names();

  /// Taps the centre of a named button.
  void tapOn(const std::string& name);
  void downOn(const std::string& name);
  void upOn(const std::string& name);
  void wait(engine::Millis ms) { game_->wait(ms); }
  /// A key pressed and released (plain key names, engine/input/keys.hpp).
  void key(const std::string& name) { game_->key(name); }

  /// Console lines (game lines and traces) seen since start or the last clear.
  std::vector<std::string> lines;
  bool sawLine(const std::string& line) const;
  int countLines(const std::string& prefix) const;
  /// The sounds played since start or the last clear, by name, as the trace reports them.
  std::vector<std::string> sounds() const;

  /// The value a box holds on disk, read back with the engine's own reader.
  std::optional<std::int64_t> boxOnDisk(const std::string& box);

  /// Plays from the title screen to question n, answering right all the way; its answers have
  /// been in view long enough to be pressed (kUnseenTouchGuard).
  void playTo(int n);
  /// Taps the right answer of the current question.
  void answerRight();
  /// Taps a wrong answer of the current question (one still there).
  void answerWrong();

  /// The sound device the next start() plays through (none: silent, as headless runs are).
  engine::AudioDevice* device = nullptr;
  /// The contrast and motion the next start() asks for.
  engine::AccessPrefs prefs;
  /// The command line's --high-contrast (true) or --no-high-contrast (false), if given.
  std::optional<bool> highContrast;
  /// The command line's --lang and the system's language for the next start().
  LanguageChoice language;
  /// Where the next start() keeps its boxes (none: files in dataDir()).
  engine::BoxMedium* medium = nullptr;

  TempDir data_;
  /// Where the game finds its assets: the shipped folder unless a test gives another.
  std::filesystem::path assets_ = ZORELLE_TEST_ASSETS;
  std::unique_ptr<HeadlessGame> game_;
};

}  // namespace zorelle::test
