#pragma once
#include "engine/backend/sdl/sdl_ptr.hpp"

namespace engine::sdl {

/// A copy of an ARGB8888 or RGB888 surface, in its format, at a pixel size no larger than its
/// own, each pixel
/// the mean of the source pixels it covers weighted by how much of each it covers (colours
/// weighted by alpha too, so transparent edges do not darken the rim), mirrored as asked. Null
/// when the size is larger than the source's in either direction or empty, for another format,
/// or when memory runs out.
SurfacePtr areaScaled(SDL_Surface* argb, int w, int h, bool flipX, bool flipY);

/// A copy of a surface at any pixel size, each pixel the source pixel its centre falls on (as
/// SDL stretches nearest-neighbour), mirrored as asked: a magnified picture stays crisp.
SurfacePtr nearestScaled(SDL_Surface* s, int w, int h, bool flipX, bool flipY);

}  // namespace engine::sdl
