#include "app/desktop/screen_picture.hpp"

#include "engine/backend/sdl/offscreen.hpp"
#include "engine/core/replace_file.hpp"

namespace zorelle {

bool writeScreenPicture(Session& s, engine::sdl::Fonts& fonts, int pixelW, int pixelH,
                        const std::filesystem::path& file) {
  auto& rt = *s.runtime;
  const auto png = engine::sdl::picture(rt.stage.drawList(), pixelW, pixelH, s.display.width,
                                        s.display.height, fonts, rt.assets);
  // Whole or not at all: a mail program may read the file at any moment.
  engine::ReplaceFailure failure;
  return png && engine::replaceFile(file, *png, failure);
}

}  // namespace zorelle
