/*
 * Takes the X event out of an SDL system message and returns its server timestamp, with whether it
 * counts as a press. X keeps the time in a different union member for each kind of event, so the
 * type decides which is read. Built without SDL's X11 driver, it returns none.
 */
#include "engine/backend/sdl/server_time.hpp"

#include <SDL_syswm.h>

namespace engine::sdl {

std::optional<ServerEvent> serverEvent(const SDL_Event& e) {
#if defined(SDL_VIDEO_DRIVER_X11)
  // The subsystem is checked before msg.x11 is touched, because that union member is only valid
  // for X11.
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  const auto at = [](Time t, bool press) { return ServerEvent{static_cast<Uint32>(t), press}; };
  switch (x.type) {
    case ButtonPress:
      return at(x.xbutton.time, x.xbutton.button == Button1);
    case ButtonRelease:
      return at(x.xbutton.time, false);
    case KeyPress:
      return at(x.xkey.time, true);
    case KeyRelease:
      return at(x.xkey.time, false);
    case MotionNotify:
      return at(x.xmotion.time, false);
    case EnterNotify:
    case LeaveNotify:
      return at(x.xcrossing.time, false);
    case PropertyNotify:
      return at(x.xproperty.time, false);
    default:
      break;
  }
#else
  (void)e;
#endif
  return std::nullopt;
}

}  // namespace engine::sdl
