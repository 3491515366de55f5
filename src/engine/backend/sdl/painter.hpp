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

/// Draws draw lists with an SDL renderer. Image files are decoded once per run and scaled once
/// to each pixel size they are drawn smaller than themselves at; texts and rounded rectangles
/// are rendered once at the pixel size they are drawn at and reused while they stay on screen.
/// So every copy but a magnified image's is 1:1.
class Painter {
 public:
  /// An image that cannot be decoded is named on console (if given) and drawn as a placeholder.
  Painter(SDL_Renderer* r, Fonts& fonts, const AssetPaths& assets, Console* console = nullptr);

  void draw(const DrawList& list, const Viewport& vp);

  /// How often each image file has been decoded (for the benchmarks: once at most).
  const std::map<std::string, int>& decodes() const { return decodes_; }
  /// How often each image has been scaled to each size ("start.png 375x94", mirrored copies
  /// marked " mirrored"): once at most while the screen keeps its size.
  const std::map<std::string, int>& scalings() const { return scalings_; }
  /// Pixels held in sized copies of images now.
  std::size_t sizedPixels() const { return sizedPixels_; }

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
  /// An image file, kept decoded, with a copy of itself at each pixel size (and mirroring) it
  /// is drawn at other than its own: made once, in the second frame that draws it so (by area
  /// averaging where smaller, nearest-neighbour where larger), then drawn 1:1.
  struct ImageEntry {
    SurfacePtr pixels;  ///< ARGB8888 (RGB888 if opaque), what every sized copy is made from
    Cached full;        ///< a texture of the whole file, made when first drawn at or over its size
    bool opaque = false;
    std::unordered_map<std::uint64_t, Cached> sized;  ///< by pixel size and mirroring
    /// Sizes drawn once so far, and the frame that drew them (stretched, without a copy).
    std::unordered_map<std::uint64_t, std::uint64_t> seen;
  };
  /// What to copy for an image drawn at a pixel size, mirrored or not; null if it cannot be drawn.
  struct Pick {
    Cached* tex = nullptr;
    bool mirrored = false;  ///< the copy is mirrored already
  };
  Pick image(const std::string& file, int drawW, int drawH, bool flipX, bool flipY);
  /// The whole image, to be stretched (the filter follows magnification).
  Pick stretched(ImageEntry& e);
  /// Pixels of the screen's content area.
  std::size_t screenPixels() const;
  /// Lets go of the least recently drawn sized copies while they hold more than the budget.
  void trimSized();
  /// Decodes the file that serves an image name, falling back from a broken "@2x" to the base.
  SurfacePtr decode(const std::string& name);
  /// Where an image that cannot be drawn belongs: a grey box of its size, crossed and framed.
  void placeholder(const SDL_FRect& dst, double alpha);
  Cached* text(const DrawCommand& c, int points);
  /// A rounded rectangle with its colour and opacity baked into its pixels: SDL's software
  /// renderer draws a texture without colour or alpha modulation far faster.
  Cached* rect(const DrawCommand& c, int w, int h, int radius);
  /// One colour, without an alpha channel, at a pixel size.
  Cached* fill(const DrawCommand& c, int w, int h);
  /// A rounded rectangle at its pixel rectangle, in as few and as cheap copies as it takes.
  void panel(const DrawCommand& c, const PixelRect& p, int radius);
  /// Copies a texture (or a part of it) to a pixel rectangle.
  void blit(Cached& t, const SDL_FRect& dst, double alpha, const Color* tint, bool flipX,
            bool flipY, const SDL_Rect* part = nullptr);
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
  std::map<std::string, int> scalings_;
  std::size_t sizedPixels_ = 0;
  /// The screen the sized copies were made for (its scale and content area in pixels): when it
  /// changes they go, as every size changes with it.
  struct Screen {
    double scale = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  ///< the content area
    bool operator==(const Screen&) const = default;
  } screen_;
  std::uint64_t frame_ = 0;
};

/// The grey (each of red, green and blue, 0 to 255) of an image drawn as a placeholder.
inline constexpr Uint8 kPlaceholderGrey = 96;

/// An anti-aliased rounded rectangle, white with coverage in alpha, at a pixel size.
SurfacePtr roundedRectSurface(int w, int h, int radius);

}  // namespace engine::sdl
