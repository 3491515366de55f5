// zorelle in a browser: the page has loaded the fonts, sounds and question bank; start-up runs
// here and the page's events drive the game from then on.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/config.hpp"
#include "app/options.hpp"
#include "app/session.hpp"
#include "engine/backend/web/audio_device.hpp"
#include "engine/backend/web/fonts.hpp"
#include "engine/backend/web/host.hpp"
#include "engine/backend/web/js.hpp"
#include "engine/backend/web/local_boxes.hpp"
#include "engine/backend/web/mailer.hpp"
#include "engine/backend/web/mirror.hpp"
#include "engine/backend/web/page_files.hpp"
#include "engine/backend/web/painter.hpp"
#include "engine/backend/web/url_opener.hpp"

namespace {

using namespace zorelle;

/// Everything of the run, alive for as long as the page is.
struct WebRun {
  engine::web::Fonts fonts;
  engine::web::AudioDevice audio;
  engine::web::LocalBoxes boxes;
  engine::web::UrlOpener urls;
  engine::web::Mailer mailer;
  engine::web::Mirror mirror;
  std::unique_ptr<Session> session;
  std::unique_ptr<engine::web::Painter> painter;
  std::unique_ptr<engine::web::Host> host;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  // The page turns its address's ?trace and ?seed=N into these arguments.
  auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "zorelle: %s\n", error.c_str());
    return 2;
  }
  static std::unique_ptr<WebRun> run = std::make_unique<WebRun>();
  SessionOptions s;
  s.assetDir = "/assets";
  s.seed =
      options->seed
          ? *options->seed
          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  s.trace = options->trace;
  s.print = engine::printTo(stdout);
  zorelle_canvas_size(&s.pixelWidth, &s.pixelHeight);
  s.audio = &run->audio;
  s.urls = &run->urls;
  s.boxes = &run->boxes;
  s.mailer = &run->mailer;
  s.access = &run->mirror;
  s.prefs = engine::web::Host::systemPrefs();
  // The page chose the language before it fetched the questions and texts of it.
  {
    std::unique_ptr<char, decltype(&std::free)> code(zorelle_page_language(), &std::free);
    s.language.system = code ? code.get() : "";
  }
  // The page serves the assets and the browser decodes them: what is there is what its list
  // of files says, and what is wrong with one is what the browser found loading it.
  s.assetProbe.exists = [](const std::filesystem::path& p) {
    return zorelle_asset_exists(p.c_str()) != 0;
  };
  s.assetProbe.problem = [](const std::filesystem::path& p) {
    std::unique_ptr<char, decltype(&std::free)> why(zorelle_asset_problem(p.c_str()), &std::free);
    return why ? std::string(why.get()) : std::string();
  };
  s.assetProbe.read = engine::web::readPageFile;
  s.advertIds = zorelle_is_android() ? engine::AdvertIds::Android : engine::AdvertIds::Store;
  s.canQuit = false;  // a page cannot close itself: Esc (outside the dialog) is no key here
  const int status = guardStart([&] {
    run->session = std::make_unique<Session>(s, run->fonts);
    return 0;
  });
  if (status != 0) return status;
  Session& session = *run->session;
  session.start();
  auto& rt = *session.runtime;
  run->painter = std::make_unique<engine::web::Painter>(rt.assets);
  run->host = std::make_unique<engine::web::Host>(rt, *run->painter, kFramesPerSecond);
  // A rotation or a resize lays the content area out afresh for the new shape; the images'
  // resolution stays the one chosen at start-up.
  run->host->onReshape = [&game = *session.game](int w, int h) {
    const DisplayConfig c = config(w, h);
    game.reshape(c.width, c.height);
  };
  run->host->onFontsChanged = [&fonts = run->fonts] { fonts.forget(); };
  engine::web::Host::install(run->host.get());
  run->host->start();
  return 0;
}
