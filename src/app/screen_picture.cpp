/*
 * Hands the stage's current draw list to savePicture, with the wanted pixel size beside the
 * display's own width and height, and returns its result.
 */
#include "app/screen_picture.hpp"

#include "engine/backend/sdl/offscreen.hpp"

namespace zorelle {

bool writeScreenPicture(Session& s, engine::sdl::Fonts& fonts, int pixelW, int pixelH,
                        const std::filesystem::path& file) {
  auto& rt = *s.runtime;
  return engine::sdl::savePicture(file, rt.stage.drawList(), pixelW, pixelH, s.display.width,
                                  s.display.height, fonts, rt.assets);
}

}  // namespace zorelle
