#pragma once
#include <array>
#include <iterator>

#include "game/game.hpp"
#include "quiz/lifeline_kinds.hpp"

namespace zorelle {

/// The files the game needs, all under the asset folder; each is checked once at start-up.

/// Without these the game cannot start: the question bank and the texts of the run's language
/// (app/language.hpp names their files) and the fonts every text is drawn in.
struct FontFile {
  const char* name;  ///< as the screens ask for it
  const char* file;
};
inline constexpr FontFile kFontFiles[] = {{kMarkerFelt, "fonts/PatrickHand-Regular.woff"},
                                          {kChalkduster, "fonts/CabinSketch-Bold.ttf"}};

/// Without these it plays on: an image is drawn as a placeholder, a sound stays silent.
/// The images: the screens' own, with each lifeline's button (its row of kLifelineKinds)
/// after the question screen's.
inline constexpr const char* kScreenImagesBeforeLifelines[] = {
    "startPage.png", "title.png",   "start.png",   "email.png",   "text.png",    "env1.jpg",
    "quillo1.jpg",   "quillo2.jpg", "quillo3.jpg", "quillo4.jpg", "template.png"};
inline constexpr const char* kScreenImagesAfterLifelines[] = {
    "quillo5.jpg", "next1.png", "Star-Active.png", "Star-Inactive.png"};
inline constexpr auto kImageFiles = [] {
  std::array<const char*, std::size(kScreenImagesBeforeLifelines) + kLifelineKinds.size() +
                              std::size(kScreenImagesAfterLifelines)>
      all{};
  auto at = all.begin();
  for (const char* f : kScreenImagesBeforeLifelines) *at++ = f;
  for (const auto& l : kLifelineKinds) *at++ = l.art;
  for (const char* f : kScreenImagesAfterLifelines) *at++ = f;
  return all;
}();
inline constexpr const char* kSoundFiles[] = {"click.mp3", "cheers.mp3"};

}  // namespace zorelle
