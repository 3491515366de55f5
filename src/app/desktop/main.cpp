// zorelle: the fan trivia game. Start-up, then either a window or a headless script run.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/desktop/desktop_paths.hpp"
#include "app/desktop/headless_game.hpp"
#include "app/desktop/screen_picture.hpp"
#include "app/desktop/script.hpp"
#include "app/desktop/window_icon.hpp"
#include "app/options.hpp"
#include "app/session.hpp"
#include "engine/backend/sdl/desktop_mailer.hpp"
#include "engine/backend/sdl/mixer_device.hpp"
#include "engine/backend/sdl/speech.hpp"
#include "engine/backend/sdl/url_opener.hpp"
#include "engine/backend/sdl/window.hpp"
#include "engine/storage/file_boxes.hpp"
#include "engine/storage/no_boxes.hpp"

namespace {

using namespace zorelle;

/// The session's options from the command line. Where the environment names no data folder,
/// the boxes go to `noFolder`, which keeps them for the run only and says so once.
SessionOptions sessionOptions(const Options& o, std::optional<engine::NoBoxes>& noFolder) {
  SessionOptions s;
  s.assetDir = o.assets.empty() ? findAssets() : std::filesystem::path(o.assets);
  std::string why;
  s.dataDir = o.dataDir.empty() ? defaultDataDir(why) : std::filesystem::path(o.dataDir);
  if (s.dataDir.empty()) {
    // Never the current folder: a game started from anywhere would scatter counts about.
    noFolder.emplace("no data folder: " + why + " and XDG_DATA_HOME names no absolute folder");
    s.boxes = &*noFolder;
  }
  s.seed =
      o.seed
          ? *o.seed
          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  s.trace = o.trace;
  s.print = engine::printTo(stdout);
  s.prefs.reducedMotion = o.reducedMotion;
  s.highContrast = o.highContrast;
  s.speak = o.speak;
  s.language = {.asked = o.language, .system = systemLanguage()};
  return s;
}

int runHeadless(const Options& o) {
  std::vector<ScriptCommand> commands;
  if (o.script) {
    std::string error;
    auto loaded = loadScript(*o.script, std::cin, error);
    if (!loaded) {
      std::cerr << error << '\n';
      return 2;
    }
    commands = std::move(*loaded);
  }
  std::optional<engine::NoBoxes> noFolder;
  SessionOptions s = sessionOptions(o, noFolder);
  engine::sdl::Speech speech(std::cerr);
  s.access = &speech;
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

// The window's size and place between runs, in a box of their own.
constexpr const char* kWindowBox = "window";
constexpr const char* kPlaceKeys[] = {"x", "y", "width", "height"};

std::optional<engine::sdl::Window::Place> placeIn(const engine::Box& box) {
  std::int64_t v[4];
  for (int i = 0; i < 4; ++i) {
    const auto got = box.get(kPlaceKeys[i]);
    if (!got || *got < -100000 || *got > 100000) return std::nullopt;
    v[i] = *got;
  }
  return engine::sdl::Window::Place{static_cast<int>(v[0]), static_cast<int>(v[1]),
                                    static_cast<int>(v[2]), static_cast<int>(v[3])};
}

void rememberPlace(engine::Box& box, const engine::sdl::Window::Place& p) {
  const int v[4] = {p.x, p.y, p.w, p.h};
  for (int i = 0; i < 4; ++i) box.set(kPlaceKeys[i], v[i]);
  box.save();
}

int runWindow(const Options& o) {
  engine::sdl::Libraries libs(true);
  std::optional<engine::NoBoxes> noFolder;
  SessionOptions s = sessionOptions(o, noFolder);
  engine::sdl::Speech speech(std::cerr);
  s.access = &speech;
  // The window's box is opened before the game's boxes and saved after them. Both stores share
  // one medium, so a trouble with the folder or the file is named once, not at start and quit.
  std::optional<engine::FileBoxes> files;
  if (!noFolder) s.boxes = &files.emplace(s.dataDir);
  engine::Console places(engine::printTo(stdout));
  places.setTracing(o.trace);
  engine::BoxStore placeStore(*s.boxes, places);
  s = onTheDesktop(s, *s.boxes);
  std::optional<engine::sdl::Window::Place> remembered;
  std::unique_ptr<engine::sdl::Window> window;
  std::shared_ptr<engine::Box> placeBox;
  if (libs.videoOk()) {
    placeBox = placeStore.open(kWindowBox, "the window's place");
    remembered = placeIn(*placeBox);
    window = std::make_unique<engine::sdl::Window>("Zorelle Trivia", o.width, o.height, remembered);
  }
  if (!window || !window->ok()) {
    std::cerr << "zorelle: cannot open a display (" << SDL_GetError()
              << "); run with --headless to play scripts without one\n";
    return 1;
  }
  window->setIcon(kWindowIcon, sizeof kWindowIcon);
  engine::sdl::MixerDevice mixer;
  const char* path = std::getenv("PATH");
  engine::sdl::SystemUrlOpener urls(path ? path : "", std::cerr);
  window->outputSize(s.pixelWidth, s.pixelHeight);
  s.audio = mixer.ok() ? &mixer : nullptr;
  s.urls = &urls;
  // The invitation's picture is the window's screen; the mailer exists before the session does.
  engine::sdl::Fonts fonts;
  Session* shown = nullptr;
  engine::sdl::DesktopMailer mailer(
      s.dataDir,
      [&](const std::filesystem::path& file) {
        int pw = 0, ph = 0;
        window->outputSize(pw, ph);
        return shown && writeScreenPicture(*shown, fonts, pw, ph, file);
      },
      path ? path : "", std::cerr);
  s.mailer = &mailer;
  Session session(s, fonts);
  shown = &session;
  session.start();
  window->quitAfterFrames = static_cast<std::uint64_t>(o.quitAfterFrames);
  window->run(*session.runtime, fonts, session.display.width, session.display.height,
              kFramesPerSecond);
  if (const auto place = window->place(); place && place != remembered)
    rememberPlace(*placeBox, *place);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "zorelle: " << error << '\n' << usage();
    return 2;
  }
  if (options->help) {
    std::cout << usage();
    return 0;
  }
  if (options->script && !options->headless) {
    // A script's time is virtual; a window's is the wall clock the player lives in.
    std::cerr << "zorelle: --script plays only with --headless\n";
    return 2;
  }
  return guardStart(
      [&] { return options->headless ? runHeadless(*options) : runWindow(*options); });
}
