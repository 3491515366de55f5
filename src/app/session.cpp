#include "app/session.hpp"

namespace zorelle {

Session::Session(const SessionOptions& o, engine::FontFiles& fonts)
    : display(config(o.pixelWidth, o.pixelHeight)) {
  fonts.add(kMarkerFelt, o.assetDir / "fonts" / "PatrickHand-Regular.woff");
  fonts.add(kChalkduster, o.assetDir / "fonts" / "CabinSketch-Bold.ttf");
  auto bank = QuestionBank::load(o.assetDir / "questions.json");
  engine::RuntimeOptions ro;
  ro.contentWidth = display.width;
  ro.contentHeight = display.height;
  ro.dataDir = o.dataDir;
  ro.assetDir = o.assetDir;
  ro.hiRes = display.hiRes;
  ro.seed = o.seed;
  ro.out = o.out;
  ro.trace = o.trace;
  ro.listener = o.listener;
  runtime = std::make_unique<engine::Runtime>(ro, engine::Platform{.metrics = fonts,
                                                                   .audio = o.audio,
                                                                   .urls = o.urls,
                                                                   .name = o.platform,
                                                                   .boxes = o.boxes,
                                                                   .mailer = o.mailer,
                                                                   .assetExists = o.assetExists});
  game =
      std::make_unique<Game>(*runtime, display.width, display.height, std::move(bank), o.settings);
}

}  // namespace zorelle
