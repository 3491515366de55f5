#pragma once
#include <array>
#include <vector>

#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "engine/motion/scheduler.hpp"

namespace zorelle {

class Game;

/// Three stars fly onto their outlines; each landing flashes a big mirrored copy and bursts
/// into 44 sparkles. Runs by itself for 2000 ms after the celebration screen's entry.
class StarAward {
 public:
  explicit StarAward(Game& game) : game_(game) {}

  /// Sets the three start timers (first, as the entry sequence asks).
  void setTimers(engine::Group& view);
  /// Builds the nine star objects (after the praise line).
  void build(engine::Group& view);
  /// Cancels the start timers; they have all fired by the time this is called.
  void cancelTimers();

 private:
  void fly(int n);
  /// A star has landed: its big mirrored copy flashes over it (`enlarge1` .. `enlarge3`).
  void startFlash(int n);
  void endFlash(int n);  // `delarge1` .. `delarge3`
  void burst(int n);
  void clearSparkles(int n);  // `ball1Destroy` .. `ball3Destroy`

  Game& game_;
  engine::Group* view_ = nullptr;
  std::array<engine::TimerHandle, 3> timers_{};
  std::array<engine::Ref<engine::Image>, 3> active_, flash_;
  std::array<std::vector<engine::Ref<engine::Image>>, 3> sparkles_;
};

}  // namespace zorelle
