#pragma once
#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "game/scene.hpp"
#include "scenes/next/final_dialog.hpp"
#include "scenes/next/star_award.hpp"

namespace zorelle {

class Game;

/// The celebration after a right answer or a skip: praise, cheer, stars, and the next button.
/// Created once and kept between visits until the title screen discards it.
class CelebrationScene : public Scene {
 public:
  explicit CelebrationScene(Game& game) : game_(game), stars_(game), finalDialog_(game) {}

  void enter(engine::Group& view) override;
  void exit() override;
  /// Its stars, cheer and counted level belong to this visit.
  bool keepsLayout() const override { return true; }

  static constexpr int kCheerChannel = 16;
  static constexpr double kCheerVolume = 0.2;
  static constexpr engine::Millis kCheerDelay = 100, kCheerLength = 4000, kSlide = 2000;

  /// Whether an advert follows the question with this number.
  static bool advertAfter(int level);

 private:
  /// The cheer, on its own channel, faded out over its length.
  void playCheer();
  void onNext(engine::Phase p);  // `answer1A` in the design
  /// The next button has slid in: it may be pressed now (`groupie` in the design).
  void enableNext();

  Game& game_;
  StarAward stars_;
  FinalDialog finalDialog_;
  engine::Ref<engine::ImageButton> next_;  // named `answer1`, like the first answer
};

}  // namespace zorelle
