#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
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

/// What one frame step made: the draw list of this instant, and whether it differs from the
/// one on screen.
struct Frame {
  DrawList list;
  bool differs = false;
};

/// Which of the game's advert ids the platform's advert service knows it by.
enum class AdvertIds {
  Store,    ///< the app store's id: a desktop, a browser other than Android's
  Android,  ///< the Android id: a phone running Android
};

/// What a backend supplies to the engine core: the facts of its platform, which the core never
/// assumes, and its services.
struct Platform {
  TextMetrics& metrics;
  BoxMedium& boxes;  ///< where boxes are kept: files in a folder, the browser's storage
  AdvertIds advertIds;
  AudioDevice* audio = nullptr;       ///< none: silent
  UrlOpener* urls = nullptr;          ///< none: URLs are only traced
  bool canQuit = true;                ///< false: the run cannot end itself (a page)
  MailComposer* mailer = nullptr;     ///< none: mail opens through a mailto: URL
  AssetProbe assetProbe;              ///< none: asset files on disk
  AccessPresenter* access = nullptr;  ///< none: the access tree and messages go nowhere
  AccessPrefs prefs;                  ///< contrast and motion as the player wants them
};

/// Settings of one run of the engine.
struct RuntimeOptions {
  double contentWidth = 800, contentHeight = 1200;
  std::filesystem::path assetDir;
  bool hiRes = false;
  std::uint64_t seed = 1;
  Console::Lines print;  ///< where game and trace lines print; none: nowhere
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

  /// The player's display preferences changed while the run goes on (a browser follows the
  /// system's): they become the platform's, and the game hears of it through prefsChanged.
  void changePrefs(AccessPrefs prefs);
  /// Set by the game: takes up the preferences changed during the run.
  std::function<void()> prefsChanged;

  /// One frame of the game, the same on every backend: the clock advanced to now, the access
  /// tree made for this viewport, and the draw list of that instant compared with the one
  /// shown. What to do with it (draw, sleep, wait for an event) is the backend's. A caller
  /// with no screen to keep up (the headless game between its pictures) passes no list shown
  /// and gets none: making one at every command would double a headless round's time.
  Frame frameStep(Millis now, const Viewport& vp, const DrawList* shown);

  /// Asks the backend to end the run once the current event has been handled.
  void requestQuit();
  bool quitRequested() const { return quit_; }

  /// How often changes that wait for another program's hold on the boxes try again.
  static constexpr Millis kBoxRetryMillis = 250;

 private:
  /// Tries the waiting box changes again later, until they are made.
  void retryBoxes();
  bool quit_ = false;
};

}  // namespace engine
