#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/config.hpp"
#include "app/language.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"

namespace zorelle {

/// Start-up cannot go on: a file the game needs (a font) is missing or broken. what() is the
/// one line that names it.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where a run finds its files and how it reports.
struct SessionOptions {
  int pixelWidth = 750, pixelHeight = 1334;  ///< the screen, portrait
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  std::uint64_t seed = 1;
  bool trace = false;
  engine::Console::Lines print;  ///< where game and trace lines print; none: nowhere
  engine::AudioDevice* audio = nullptr;
  engine::UrlOpener* urls = nullptr;
  /// The backend's storage medium and advert ids: no default, each backend passes its own.
  engine::BoxMedium* boxes = nullptr;
  std::optional<engine::AdvertIds> advertIds;
  bool canQuit = true;                     ///< false: nothing quits (a page cannot close itself)
  engine::MailComposer* mailer = nullptr;  ///< none: mail opens through a mailto: URL
  engine::AssetProbe assetProbe;           ///< none: asset files on disk, judged from their bytes
  engine::AccessPresenter* access = nullptr;  ///< none: the access tree and messages go nowhere
  engine::AccessPrefs prefs;                  ///< high contrast, reduced motion
  /// The command line's choice of contrast or speech, kept for later runs; none: as kept.
  std::optional<bool> highContrast, speak;
  /// The language asked for and the system's.
  LanguageChoice language;
  /// Sees every console line (game lines and traces), printed or not.
  std::function<void(std::string_view)> listener;
  Settings settings;
};

/// One run of the game on any backend: fonts, engine and game wired together.
class Session {
 public:
  /// Registers the game's fonts with the backend's and checks every asset once. Throws
  /// BankError if the question bank is broken, StartError if a font or the texts are, or the
  /// language asked for is not in the assets; a missing or broken
  /// image or sound is named on the console and played around. A backend that passes no
  /// storage medium or advert ids is a programming error (std::logic_error).
  Session(const SessionOptions& o, engine::FontFiles& fonts);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Runs the start-up sequence (ends on the title screen).
  void start() { game->start(); }

  DisplayConfig display;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<Game> game;
};

/// Runs start-up (and whatever follows it); a broken question bank, font or texts, or a language
/// the assets lack, is reported in one
/// line on standard error and gives exit status 2, otherwise the result of run.
int guardStart(const std::function<int()>& run);

}  // namespace zorelle
