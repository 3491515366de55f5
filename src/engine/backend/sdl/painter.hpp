#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/fonts.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/console.hpp"
#include "engine/display/draw_list.hpp"
#include "engine/display/viewport.hpp"

namespace engine::sdl {

/// Draws draw lists with an SDL renderer. Image files are decoded once per run; texts and
/// rounded rectangles are rendered once at the pixel size they are drawn at and reused while
/// they stay on screen.
class Painter {
 public:
  /// An image that cannot be decoded is named on console (if given) and drawn as a placeholder.
  Painter(SDL_Renderer* r, Fonts& fonts, const AssetPaths& assets, Console* console = nullptr);

  void draw(const DrawList& list, const Viewport& vp);

  /// How often each image file has been decoded (for the benchmarks: once at most).
  const std::map<std::string, int>& decodes() const { return decodes_; }
  std::size_t cachedTextures() const;

 private:
  struct Cached {
    TexturePtr tex;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    bool opaque = false;  ///< no alpha channel: drawn fully opaque it needs no blending
  };
  /// Makes a texture of a surface, set to the filter and blending that `mode`/`opaque` record.
  void upload(SDL_Surface* from, Cached& c);
  /// An image file with smaller copies of itself (each half the size of the one before), so a
  /// small image drawn much smaller still looks smooth; big ones are always drawn near 1:1.
  struct ImageEntry {
    Cached full;
    std::vector<Cached> smaller;
  };
  /// The copy of an image best suited to a drawn size in pixels; null if it has none.
  Cached* image(const std::string& file, float drawW, float drawH);
  /// Decodes the file that serves an image name, falling back from a broken "@2x" to the base.
  SurfacePtr decode(const std::string& name);
  /// Where an image that cannot be drawn belongs: a grey box of its size, crossed and framed.
  void placeholder(const SDL_FRect& dst, double alpha);
  Cached* text(const DrawCommand& c, int points);
  /// A rounded rectangle with its colour and opacity baked into its pixels: SDL's software
  /// renderer draws a texture without colour or alpha modulation far faster.
  Cached* rect(const DrawCommand& c, int w, int h, int radius);
  void blit(Cached& t, const SDL_FRect& dst, double alpha, const Color* tint, bool flipX,
            bool flipY);
  void evictStale();

  SDL_Renderer* r_;
  Fonts& fonts_;
  const AssetPaths& assets_;
  Console* console_;
  std::unordered_map<std::string, ImageEntry> images_;
  std::unordered_map<std::string, Cached> transient_;  // texts and rectangles
  struct Mask {
    SurfacePtr coverage;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Mask> masks_;  // rounded-rectangle shapes, by pixel size
  std::map<std::string, int> decodes_;
  std::uint64_t frame_ = 0;
};

/// The grey (each of red, green and blue, 0 to 255) of an image drawn as a placeholder.
inline constexpr Uint8 kPlaceholderGrey = 96;

/// An anti-aliased rounded rectangle, white with coverage in alpha, at a pixel size.
SurfacePtr roundedRectSurface(int w, int h, int radius);
/// Half the size of an ARGB8888 surface, each pixel the alpha-weighted mean of four.
SurfacePtr halve(SDL_Surface* s);

}  // namespace engine::sdl
