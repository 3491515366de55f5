#include "app/session.hpp"

#include <cstdio>
#include <iterator>
#include <optional>

#include "app/asset_list.hpp"
#include "app/scenes.hpp"
#include "game/remembered_flag.hpp"

namespace zorelle {

Session::Session(const SessionOptions& o, engine::FontFiles& fonts)
    : display(config(o.pixelWidth, o.pixelHeight)) {
  if (!o.boxes || !o.advertIds)
    throw std::logic_error("a session needs its backend's storage medium and advert ids");
  engine::RuntimeOptions ro;
  ro.contentWidth = display.width;
  ro.contentHeight = display.height;
  ro.assetDir = o.assetDir;
  ro.hiRes = display.hiRes;
  ro.seed = o.seed;
  ro.print = o.print;
  ro.trace = o.trace;
  ro.listener = o.listener;
  runtime = std::make_unique<engine::Runtime>(ro, engine::Platform{.metrics = fonts,
                                                                   .boxes = *o.boxes,
                                                                   .advertIds = *o.advertIds,
                                                                   .audio = o.audio,
                                                                   .urls = o.urls,
                                                                   .canQuit = o.canQuit,
                                                                   .mailer = o.mailer,
                                                                   .assetProbe = o.assetProbe,
                                                                   .access = o.access,
                                                                   .prefs = o.prefs});
  // Without its questions, texts or fonts the game would show a blank quiz: stop, naming the
  // file. The language decides which questions and texts are read; the boxes of the counts are
  // the same in every language.
  std::string language;
  try {
    language = chooseLanguage(o.language, runtime->boxes, o.assetProbe, o.assetDir);
  } catch (const LanguageError& e) {
    throw StartError(e.what());
  }
  auto bank = QuestionBank::load(o.assetDir / bankFileOf(language), o.assetProbe);
  std::optional<Catalogue> texts;
  try {
    texts = Catalogue::load(o.assetDir / catalogueFileOf(language), o.assetProbe);
  } catch (const CatalogueError& e) {
    throw StartError(std::string("broken texts: ") + e.what());
  }
  if (o.access) o.access->setLanguage(language);
  // The art of the language, where its words are drawn in (`start-fr.png`).
  if (language != kDefaultLanguage) runtime->assets.prefer(language);
  for (const auto& font : kFontFiles) {
    const auto file = o.assetDir / font.file;
    std::string why = o.assetProbe.problemOf(file);
    if (why.empty()) {
      fonts.add(font.name, file);
      why = fonts.problem(font.name);
    }
    if (!why.empty()) throw StartError("cannot load font " + file.string() + ": " + why);
  }
  // Images and sounds the game can do without for a run: named once here, then played around.
  std::vector<std::string> names(std::begin(kImageFiles), std::end(kImageFiles));
  names.insert(names.end(), std::begin(kSoundFiles), std::end(kSoundFiles));
  for (const auto& line : runtime->assets.check(names)) runtime->console.warn(line);
  // High contrast, once asked for, stays until asked off, like the sound switch.
  RememberedFlag contrast("contrast", "high", "the contrast setting");
  const bool contrastKept = contrast.load(runtime->boxes, o.highContrast);
  if (contrastKept) runtime->platform.prefs.moreContrast = true;
  game = std::make_unique<Game>(*runtime, display.width, display.height, std::move(bank),
                                std::move(*texts), language, o.settings);
  game->contrastKept = contrastKept;
  furnish(*game);
  game->speech.ask(o.speak);
}

// Only these two exceptions become status 2; others, such as the std::logic_error for an absent
// storage medium, pass through to the caller.
int guardStart(const std::function<int()>& run) {
  try {
    return run();
  } catch (const BankError& e) {
    std::fprintf(stderr, "zorelle: broken question bank: %s\n", e.what());
  } catch (const StartError& e) {
    std::fprintf(stderr, "zorelle: %s\n", e.what());
  }
  return 2;
}

}  // namespace zorelle
