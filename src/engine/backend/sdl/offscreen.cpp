/*
 * Renders a draw list into a memory surface through SDL's software renderer and encodes the
 * surface as PNG bytes. The constructor builds surface, renderer and painter in turn, stopping at
 * the first that fails; draw() then returns false for want of a painter, while png() needs only
 * the surface.
 */
#include "engine/backend/sdl/offscreen.hpp"

#include <SDL_image.h>

namespace engine::sdl {

Offscreen::Offscreen(int pixelW, int pixelH, Fonts& fonts, const AssetPaths& assets,
                     Console* console)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) return;
  // The renderer draws straight into surface_, so the surface must outlive it: the members'
  // declaration order destroys painter, renderer, then surface.
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (renderer_) painter_ = std::make_unique<Painter>(renderer_.get(), fonts, assets, console);
}

bool Offscreen::draw(const DrawList& list, double contentW, double contentH) {
  if (!painter_) return false;
  painter_->draw(list, Viewport::fit(surface_->w, surface_->h, contentW, contentH));
  // Presenting flushes the draws SDL has batched, so that png() reads finished pixels.
  SDL_RenderPresent(renderer_.get());
  return true;
}

namespace {

// An SDL stream that appends to a byte vector, for encoding without touching the disk.
using Bytes = std::vector<unsigned char>;

size_t appendTo(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto& out = *static_cast<Bytes*>(rw->hidden.unknown.data1);
  const auto* from = static_cast<const unsigned char*>(data);
  out.insert(out.end(), from, from + size * count);
  // SDL expects the number of objects written, not bytes.
  return count;
}

Sint64 endOf(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<Bytes*>(rw->hidden.unknown.data1)->size());
}

// With 100 bytes written, seeking to 100 from the start or by 0 from the current place gives 100;
// seeking to 0 from the start gives -1.
Sint64 seekEnd(SDL_RWops* rw, Sint64 offset, int whence) {
  // It only ever stands at its end; asked where that is, it says so, and refuses to move.
  const Sint64 end = endOf(rw);
  return (whence == RW_SEEK_SET ? offset : end + offset) == end ? end : -1;
}

}  // namespace

std::optional<std::vector<unsigned char>> Offscreen::png() const {
  if (!surface_) return std::nullopt;
  Bytes out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return std::nullopt;
  rw->size = endOf;
  rw->seek = seekEnd;
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = appendTo;
  rw->close = [](SDL_RWops*) { return 0; };
  rw->hidden.unknown.data1 = &out;
  // The 0 keeps SDL_image from closing the stream, which is freed just below on success and
  // failure alike.
  const bool ok = IMG_SavePNG_RW(surface_.get(), rw, 0) == 0;
  SDL_FreeRW(rw);
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::vector<unsigned char>> picture(const DrawList& list, int pixelW, int pixelH,
                                                  double contentW, double contentH, Fonts& fonts,
                                                  const AssetPaths& assets) {
  Offscreen off(pixelW, pixelH, fonts, assets);
  if (!off.draw(list, contentW, contentH)) return std::nullopt;
  return off.png();
}

}  // namespace engine::sdl
