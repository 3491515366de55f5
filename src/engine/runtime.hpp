#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/access/access.hpp"
#include "engine/access/announcer.hpp"
#include "engine/ads/adverts.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/console.hpp"
#include "engine/core/random.hpp"
#include "engine/display/stage.hpp"
#include "engine/input/keys.hpp"
#include "engine/input/touch.hpp"
#include "engine/motion/scheduler.hpp"
#include "engine/share/composer.hpp"
#include "engine/storage/box.hpp"

namespace engine {

/// What a backend supplies to the engine core.
struct Platform {
  TextMetrics& metrics;
  AudioDevice* audio = nullptr;       ///< none: silent
  UrlOpener* urls = nullptr;          ///< none: URLs are only traced
  std::string name = "linux";         ///< "linux", "web", or "android" in an Android browser
  BoxMedium* boxes = nullptr;         ///< none: files in the data folder
  MailComposer* mailer = nullptr;     ///< none: mail opens through a mailto: URL
  AssetProbe assetProbe;              ///< none: asset files on disk
  AccessPresenter* access = nullptr;  ///< none: the access tree and messages go nowhere
  AccessPrefs prefs;                  ///< contrast and motion as the player wants them
};

/// Settings of one run of the engine.
struct RuntimeOptions {
  double contentWidth = 800, contentHeight = 1200;
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  bool hiRes = false;
  std::uint64_t seed = 1;
  std::ostream* out = nullptr;
  bool trace = false;
  /// Sees every console line, printed or not.
  std::function<void(std::string_view)> listener;
};

/// Every engine service of one run, wired together. Nothing here reads a clock or touches SDL.
class Runtime {
 public:
  Runtime(const RuntimeOptions& o, Platform p);

  Platform platform;
  Console console;
  Scheduler scheduler;
  Stage stage;
  TouchInput touch;
  KeyInput keys;
  Audio audio;
  BoxStore boxes;
  Composer composer;
  Adverts adverts;
  Random random;
  AssetPaths assets;
  /// The game's spoken messages.
  Announcer announcer;
  /// The access tree and the keyboard focus.
  Access access;

  /// Asks the backend to end the run once the current event has been handled.
  void requestQuit();
  bool quitRequested() const { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace engine
