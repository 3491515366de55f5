#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "app/config.hpp"
#include "app/game.hpp"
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
  engine::BoxMedium* boxes = nullptr;      ///< none: files in dataDir
  std::string platform = "linux";          ///< "android" picks the Android advert id
  engine::MailComposer* mailer = nullptr;  ///< none: mail opens through a mailto: URL
  engine::AssetPaths::Probe assetExists;   ///< none: asset files are looked for on disk
  /// Sees every console line (game lines and traces), printed or not.
  std::function<void(std::string_view)> listener;
  Settings settings;
};

/// One run of the game on any backend: fonts, engine and game wired together.
class Session {
 public:
  /// Registers the game's fonts with the backend's. Throws BankError if the question bank is
  /// broken.
  Session(const SessionOptions& o, engine::FontFiles& fonts);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Runs the start-up sequence (ends on the title screen).
  void start() { game->start(); }

  DisplayConfig display;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<Game> game;
};

}  // namespace zorelle
