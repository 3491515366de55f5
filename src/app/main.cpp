// zorelle: the fan trivia game. Start-up, then either a window or a headless script run.
#include <chrono>
#include <iostream>

#include "app/desktop_paths.hpp"
#include "app/headless_game.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "app/session.hpp"
#include "engine/backend/sdl/mixer_device.hpp"
#include "engine/backend/sdl/url_opener.hpp"
#include "engine/backend/sdl/window.hpp"

namespace {

using namespace zorelle;

SessionOptions sessionOptions(const Options& o) {
  SessionOptions s;
  s.assetDir = o.assets.empty() ? findAssets() : std::filesystem::path(o.assets);
  s.dataDir = o.dataDir.empty() ? defaultDataDir() : std::filesystem::path(o.dataDir);
  // Without --seed the clock's tick count is the seed, so it differs from run to run; a given seed
  // is used as it is, even 0.
  s.seed =
      o.seed
          ? *o.seed
          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  s.trace = o.trace;
  s.out = &std::cout;
  return s;
}

int runHeadless(const Options& o) {
  std::vector<ScriptCommand> commands;
  if (o.script) {
    std::string error;
    // The script is read and checked before the game is built, so a bad one ends the run with
    // nothing started. Without --script the command list stays empty and the game just starts up
    // and exits with 0.
    auto loaded = loadScript(*o.script, std::cin, error);
    if (!loaded) {
      std::cerr << error << '\n';
      return 2;
    }
    commands = std::move(*loaded);
  }
  SessionOptions s = sessionOptions(o);
  // A side of 0 means --size was not given: "--size 400x800" gives 400 by 800 pixels, no option
  // gives 750 by 1334.
  s.pixelWidth = o.width ? o.width : 750;
  s.pixelHeight = o.height ? o.height : 1334;
  HeadlessGame game(s);
  std::string error;
  if (!runScript(game, commands, std::cout, error)) {
    std::cerr << error << '\n';
    return 2;
  }
  return 0;
}

int runWindow(const Options& o) {
  // Declared first so that it is destroyed last, after the window, the mixer and the session.
  engine::sdl::Libraries libs(true);
  std::unique_ptr<engine::sdl::Window> window;
  if (libs.videoOk())
    window = std::make_unique<engine::sdl::Window>("Zorelle Trivia", o.width, o.height);
  // window stays null when video did not start, so ok() is asked only of a window that exists.
  if (!window || !window->ok()) {
    std::cerr << "zorelle: cannot open a display (" << SDL_GetError()
              << "); run with --headless to play scripts without one\n";
    return 1;
  }
  engine::sdl::MixerDevice mixer;
  engine::sdl::SystemUrlOpener urls;
  SessionOptions s = sessionOptions(o);
  // The session takes its size from the window as opened, since o.width and o.height may be 0.
  window->outputSize(s.pixelWidth, s.pixelHeight);
  // A mixer that did not open is no reason to stop: the session then gets no audio device.
  s.audio = mixer.ok() ? &mixer : nullptr;
  s.urls = &urls;
  // Declared before the session, which takes it by reference, so that it outlives it.
  engine::sdl::Fonts fonts;
  Session session(s, fonts);
  session.start();
  window->quitAfterFrames = static_cast<std::uint64_t>(o.quitAfterFrames);
  window->run(*session.runtime, fonts, session.display.width, session.display.height,
              kFramesPerSecond);
  return 0;
}

}  // namespace

// Exit status is 0 after a completed run or --help, 1 when no display opens, and 2 for bad
// options, a failed script or a broken question bank.
int main(int argc, char** argv) {
  std::string error;
  auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "zorelle: " << error << '\n' << kUsage;
    return 2;
  }
  // Looked at only after parsing has succeeded, so --help next to an unknown option still gives
  // the error.
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  if (options->script && !options->headless) {
    // A script's time is virtual; a window's is the wall clock the player lives in.
    std::cerr << "zorelle: --script plays only with --headless\n";
    return 2;
  }
  try {
    return options->headless ? runHeadless(*options) : runWindow(*options);
  } catch (const BankError& e) {
    std::cerr << "zorelle: broken question bank: " << e.what() << '\n';
    return 2;
  }
}
