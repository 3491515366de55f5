#pragma once
#include <filesystem>

#include "app/session.hpp"
#include "engine/backend/sdl/fonts.hpp"

namespace zorelle {

/// Writes a PNG of what the game shows now at a pixel size (the invitation's picture), replacing
/// the file whole or not at all.
bool writeScreenPicture(Session& s, engine::sdl::Fonts& fonts, int pixelW, int pixelH,
                        const std::filesystem::path& file);

}  // namespace zorelle
