#pragma once
#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "game/scene.hpp"

namespace zorelle {

class Game;

/// The title screen: background, title artwork, the start button and two share buttons.
class TitleScene : public Scene {
 public:
  explicit TitleScene(Game& game) : game_(game) {}
  void create(engine::Group& view) override;
  void enter(engine::Group& view) override;

  /// The question the start button leads to.
  static constexpr int kFirstQuestion = 1;

 private:
  void onStart(engine::Phase p);  // `startA` in the design
  /// The title's name, said as the screen appears.

  Game& game_;
  engine::Ref<engine::ImageButton> start_;
};

}  // namespace zorelle
