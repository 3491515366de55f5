#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/backend/sdl/event_time.hpp"
#include "engine/backend/sdl/keyboard.hpp"
#include "engine/backend/sdl/painter.hpp"
#include "engine/core/frame_pacer.hpp"
#include "engine/runtime.hpp"

namespace engine::sdl {

/// A resizable window with a renderer, and the one event loop that drives a run in it.
class Window {
 public:
  /// Where a window sits on the desktop and how big it is, in window coordinates.
  struct Place {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Place&) const = default;
  };

  /// Opens a window of the given size (in window coordinates); width 0 takes the remembered
  /// size, or else a phone-like size that fits the desktop. A remembered place that lies on no
  /// display any more is not used. Check ok() afterwards.
  Window(const std::string& title, int width, int height, std::optional<Place> remembered = {});

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  /// The drawable size in pixels (HiDPI aware).
  void outputSize(int& w, int& h) const;

  /// Runs until the window is closed or the game asks to quit (Esc). Time passes in real
  /// milliseconds; a frame is drawn (at most fps a second) only when what the screen shows has
  /// changed.
  void run(Runtime& rt, Fonts& fonts, double contentW, double contentH, int fps);

  /// Switches between a window and the whole screen (F11, Alt+Enter).
  void toggleFullscreen();
  bool fullscreen() const;
  /// The window's place when last shown as a plain window (not fullscreen, minimised or
  /// maximised), to remember for the next run; none while it is larger than the screen it
  /// opened on (`--size` may ask for that, and a next run must not open off the screen).
  std::optional<Place> place() const;
  /// Sets the picture the desktop shows for the window (its title bar, the task switcher)
  /// from the bytes of an image file; false if they do not decode.
  bool setIcon(const unsigned char* bytes, std::size_t size);

  /// Frames presented so far.
  std::uint64_t frames() const { return frames_; }
  /// Quit once this many frames have been presented, or sooner once the screen has settled
  /// (nothing drawn differs, nothing moves, no timer is due, no event waits); 0: never. For
  /// timing start-up and for short runs in CI.
  std::uint64_t quitAfterFrames = 0;

 private:
  bool handle(const SDL_Event& e, Runtime& rt, const Viewport& vp);
  void notePlace();

  WindowPtr window_;
  RendererPtr renderer_;
  std::string error_;
  std::uint64_t frames_ = 0;
  FramePacer pacer_{30};
  bool pressed_ = false;
  Uint64 t0_ = 0;  ///< SDL's ticks when the run's clock read 0
  Keyboard keyboard_;
  ServerClock serverClock_;
  /// The last press the window system told of, as SDL stamps: when it was made, and when SDL
  /// read it; taken by the SDL event made of it, which comes next.
  struct Made {
    Uint32 made, read;
  };
  std::optional<Made> pressMade_;
  Uint32 drained_ = 0;  ///< SDL's ticks when the loop last found no event waiting
  Place place_;
  SDL_Rect screen_{0, 0, 0, 0};  ///< the bounds of the display the window opened on
};

}  // namespace engine::sdl
