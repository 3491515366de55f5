#include "engine/backend/sdl/key_names.hpp"

namespace engine::sdl {

std::string keyName(const SDL_Keysym& k) {
  // Letters by their place on the keyboard, so that S is skip on a layout that types no Latin
  // letters there.
  if (k.scancode >= SDL_SCANCODE_A && k.scancode <= SDL_SCANCODE_Z)
    return std::string(1, static_cast<char>('a' + (k.scancode - SDL_SCANCODE_A)));
  if (k.scancode >= SDL_SCANCODE_1 && k.scancode <= SDL_SCANCODE_9)
    return std::string(1, static_cast<char>('1' + (k.scancode - SDL_SCANCODE_1)));
  if (k.scancode >= SDL_SCANCODE_KP_1 && k.scancode <= SDL_SCANCODE_KP_9)
    return std::string(1, static_cast<char>('1' + (k.scancode - SDL_SCANCODE_KP_1)));
  if (k.scancode == SDL_SCANCODE_0 || k.scancode == SDL_SCANCODE_KP_0) return "0";
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F12) {
    // Appended: GCC 12 with fortify warns falsely on "f" + a temporary string.
    std::string name(1, 'f');
    name += std::to_string(k.sym - SDLK_F1 + 1);
    return name;
  }
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return "enter";
    case SDLK_SPACE:
      return "space";
    case SDLK_ESCAPE:
      return "escape";
    case SDLK_TAB:
      return (k.mod & KMOD_SHIFT) ? "shift+tab" : "tab";
    default:
      return "";
  }
}

}  // namespace engine::sdl
