#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "app/config.hpp"
#include "app/game.hpp"
#include "engine/backend/sdl/fonts.hpp"
#include "engine/runtime.hpp"

namespace zorelle {

/// Where a run finds its files and how it reports.
struct SessionOptions {
  int pixelWidth = 750, pixelHeight = 1334;  ///< the screen, portrait
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  std::uint64_t seed = 1;
  bool trace = false;
  std::ostream* out = nullptr;
  engine::AudioDevice* audio = nullptr;
  engine::UrlOpener* urls = nullptr;
  engine::MailComposer* mailer = nullptr;  ///< none: mail opens through a mailto: URL
  /// Sees every console line (game lines and traces), printed or not.
  std::function<void(std::string_view)> listener;
  Settings settings;
};

/// One run of the game on any backend: fonts, engine and game wired together.
class Session {
 public:
  /// Throws BankError if the question bank is broken.
  explicit Session(const SessionOptions& o);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Runs the start-up sequence (ends on the title screen).
  void start() { game->start(); }

  DisplayConfig display;
  engine::sdl::Fonts fonts;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<Game> game;
};

/// The assets folder: $ZORELLE_ASSETS, beside the program, where it is installed, or the
/// source tree it was built from.
std::filesystem::path findAssets();
/// The default folder for the lifeline boxes (the user's per-app data folder).
std::filesystem::path defaultDataDir();

}  // namespace zorelle
