#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/web/painter.hpp"
#include "engine/core/frame_pacer.hpp"
#include "engine/runtime.hpp"

namespace engine::web {

/// The one event loop of a run in a browser. Nothing runs on its own: the page calls in on a
/// touch, an animation frame, the timer for the scheduler's next due time, a resize or a change
/// of visibility. A frame is asked for only while a tween runs or the screen has changed, so a
/// settled screen draws nothing at all.
class Host {
 public:
  /// The content area is the stage's, fitted to the canvas afresh whenever either changes.
  Host(Runtime& rt, Painter& painter, int fps);

  /// Shows the first frame as soon as its images are decoded.
  void start();

  // Each event comes with its own time stamp (the page's `event.timeStamp`, on the clock of
  // performance.now()): a press the page hands over late, after a stall or a wait for the
  // boxes' lock, is judged by when the player made it.

  enum class Pointer { Down, Move, Up, Cancel };
  /// A pointer event at a point in canvas pixels, from the finger (or mouse, or pen) id. One
  /// press is held at a time: another finger's touch is ignored while it lasts, unless it began
  /// on no button and has not moved (a thumb resting at the edge), which then gives way.
  void pointer(Pointer what, int id, double px, double py, double stamp);
  /// A key went down or up: a letter or digit by its lower-case character code, 13 Enter,
  /// 32 Space, 27 Escape.
  void key(bool down, int code, double stamp);
  /// The page lost the keyboard: keys held down count as released off their buttons.
  void blur();
  void frame();
  void timer();
  /// The canvas took a new pixel size (a rotation, a resize): onReshape hears of it first.
  void resize(int pixelW, int pixelH);
  /// Lets the game lay its content area out afresh for a new canvas size.
  std::function<void(int pixelW, int pixelH)> onReshape;
  void visibility(bool hidden);
  /// A press on the page's element for the object of this access-tree key (a screen reader's
  /// click, Enter or Space on it): the button is pressed and released as a tap on it would.
  void press(const std::string& key, double stamp);
  /// The page's focus moved: onto the element of this access-tree key ("" for none that is a
  /// button), shown or not (after a Tab, or moved by a screen reader).
  void focus(const std::string& key, bool shown);
  /// Something drawn changed outside the game (an image or a font arrived).
  void invalidate();
  /// A font given up on has arrived after all: onFontsChanged hears of it, then the screen is
  /// drawn again.
  void fontsChanged();
  std::function<void()> onFontsChanged;
  /// The system's contrast or motion preference changed while the page is open.
  void prefs(AccessPrefs p);
  /// The system's contrast and motion preferences as the page reads them now; from this call
  /// on, the page reports their changes to the installed host.
  static AccessPrefs systemPrefs();

  /// The host the page's events go to (one a page).
  static void install(Host* host);

  /// Frames drawn so far.
  std::uint64_t frames() const { return frames_; }
  /// The game's own time: the moment the rules are at (a timer's due time while it fires), which
  /// a busy page reaches late but never changes.
  Millis gameTime() const { return rt_.scheduler.now(); }

 private:
  Millis clock() const;
  /// When an event stamped so happened on the run's clock, if it happened while the host ran.
  std::optional<Millis> happened(double stamp) const;
  /// After anything happened: the access tree made afresh, then a frame asked for, or the
  /// timer of the next due time.
  void schedule();
  /// Asks for a frame while the screen has changed or a tween runs; otherwise sets the timer
  /// for the next due time, or nothing.
  void wake(bool listDiffers);
  /// The canvas's viewport onto the stage's content area as it is now.
  const Viewport& viewport();

  Runtime& rt_;
  Painter& painter_;
  int pixelW_ = 1, pixelH_ = 1;
  FramePacer pacer_;
  double t0_;
  Viewport vp_;
  DrawList shown_;
  bool firstShown_ = false;
  bool pressed_ = false;
  int finger_ = 0;      ///< the pointer whose press is held, while pressed_
  bool moved_ = false;  ///< it has gone further than a tap from where it came down
  double downX_ = 0, downY_ = 0;
  double lastX_ = 0, lastY_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace engine::web
