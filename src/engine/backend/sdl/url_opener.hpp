#pragma once
#include <SDL.h>

#include "engine/share/composer.hpp"

namespace engine::sdl {

/// Opens URLs with the desktop's handler (xdg-open, run without a shell).
class SystemUrlOpener : public UrlOpener {
 public:
  void open(const std::string& url) override { SDL_OpenURL(url.c_str()); }
};

}  // namespace engine::sdl
