#include "engine/backend/sdl/painter.hpp"

#include "engine/backend/sdl/scaled_copy.hpp"

#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

Painter::Painter(SDL_Renderer* r, Fonts& fonts, const AssetPaths& assets, Console* console)
    : r_(r), fonts_(fonts), assets_(assets), console_(console) {}

void Painter::upload(SDL_Surface* from, Cached& c) {
  c.w = from->w;
  c.h = from->h;
  c.tex.reset(SDL_CreateTextureFromSurface(r_, from));
  if (!c.tex) return;
  // Textures start with SDL's default filter; make it the one recorded here.
  SDL_SetTextureScaleMode(c.tex.get(), c.mode);
  SDL_SetTextureBlendMode(c.tex.get(), SDL_BLENDMODE_BLEND);
}

namespace {
// Sized copies held at once, in screens' worth of pixels: every screen's pictures and then
// some; past it the least recently drawn go (a window resized many times, say).
constexpr std::size_t kSizedScreens = 8;

std::uint64_t sizeKey(int w, int h, bool flipX, bool flipY) {
  return static_cast<std::uint64_t>(w) << 34 | static_cast<std::uint64_t>(h) << 2 |
         (flipX ? 2u : 0u) | (flipY ? 1u : 0u);
}
}  // namespace

Painter::Pick Painter::image(const std::string& file, int drawW, int drawH, bool flipX,
                             bool flipY) {
  auto it = images_.find(file);
  if (it == images_.end()) {
    ImageEntry e;
    // An image without a usable file is remembered as empty and drawn as a placeholder.
    if (SurfacePtr s = decode(file)) {
      e.opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !s->format->palette;
      e.full.opaque = e.opaque;
      e.pixels.reset(SDL_ConvertSurfaceFormat(
          s.get(), e.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0));
    }
    it = images_.emplace(file, std::move(e)).first;
  }
  ImageEntry& e = it->second;
  if (!e.pixels) return {};
  const int w = e.pixels->w, h = e.pixels->h;
  // A picture drawn far larger than the screen (a part of it shown) is stretched as it is
  // drawn: a copy that size would cost more memory than it saves time.
  const auto pixels = static_cast<std::size_t>(drawW) * static_cast<std::size_t>(drawH);
  const auto key = sizeKey(drawW, drawH, flipX, flipY);
  const bool whole = (drawW == w && drawH == h && !flipX && !flipY) || pixels > 2 * screenPixels();
  // A large picture's size is worth a copy from the second frame that draws it on: the first
  // frame of a screen (the first of a run too, or a picture of the screen) costs no more than it
  // did, and the frames that follow, when anything moves, copy 1:1. A small one is copied at
  // once: that costs little, and drawn far below its size it would look grainy stretched.
  constexpr int kSmallPicture = 1024;
  if (!whole && std::max(w, h) > kSmallPicture && !e.sized.contains(key)) {
    if (e.seen.size() >= 256) e.seen.clear();  // sizes that never came back
    const auto [seen, first] = e.seen.try_emplace(key, frame_);
    if (!first && seen->second < frame_)
      e.seen.erase(seen);
    else
      return stretched(e);
  }
  if (whole) return stretched(e);
  auto [at, fresh] = e.sized.try_emplace(key);
  Cached& c = at->second;
  if (fresh) {
    std::string name = file + " " + std::to_string(drawW) + "x" + std::to_string(drawH);
    ++scalings_[flipX || flipY ? name + " mirrored" : name];
    c.opaque = e.opaque;
    // Smooth where smaller than its pixels, crisp where larger.
    const bool smaller = drawW <= w && drawH <= h;
    SurfacePtr copy = smaller ? areaScaled(e.pixels.get(), drawW, drawH, flipX, flipY)
                              : nearestScaled(e.pixels.get(), drawW, drawH, flipX, flipY);
    if (copy) {
      upload(copy.get(), c);
      sizedPixels_ += pixels;
    }
    // The whole picture's texture served only a first frame at this size: it goes, and is
    // made again from the decoded pixels should a first frame need it.
    if (e.full.tex && e.full.lastUsed < frame_) e.full.tex.reset();
  }
  c.lastUsed = frame_;
  return {c.tex ? &c : nullptr, true};
}

Painter::Pick Painter::stretched(ImageEntry& e) {
  if (!e.full.tex) upload(e.pixels.get(), e.full);
  e.full.lastUsed = frame_;
  return {e.full.tex ? &e.full : nullptr, false};
}

std::size_t Painter::screenPixels() const {
  return static_cast<std::size_t>(screen_.right - screen_.left) *
         static_cast<std::size_t>(screen_.bottom - screen_.top);
}

void Painter::trimSized() {
  const std::size_t budget = kSizedScreens * screenPixels();
  while (sizedPixels_ > budget) {
    ImageEntry* owner = nullptr;
    std::unordered_map<std::uint64_t, Cached>::iterator oldest;
    for (auto& [name, e] : images_) {
      for (auto i = e.sized.begin(); i != e.sized.end(); ++i) {
        if (!owner || i->second.lastUsed < oldest->second.lastUsed) {
          owner = &e;
          oldest = i;
        }
      }
    }
    // What this frame draws stays, whatever it costs.
    if (!owner || oldest->second.lastUsed == frame_) return;
    if (oldest->second.tex)
      sizedPixels_ -=
          static_cast<std::size_t>(oldest->second.w) * static_cast<std::size_t>(oldest->second.h);
    owner->sized.erase(oldest);
  }
}

namespace {

/// Decodes an image file with the C library's standard error caught: libpng writes its
/// complaints there without naming the file, so they are handed back to be named here.
SurfacePtr loadNaming(const std::filesystem::path& file, std::string& said) {
  std::fflush(stderr);
  FILE* sink = std::tmpfile();
  const int saved = sink ? ::dup(2) : -1;
  if (saved < 0 || ::dup2(::fileno(sink), 2) < 0) {
    if (saved >= 0) ::close(saved);
    if (sink) std::fclose(sink);
    return SurfacePtr{IMG_Load(file.c_str())};
  }
  SurfacePtr s{IMG_Load(file.c_str())};
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::rewind(sink);
  for (int c; (c = std::fgetc(sink)) != EOF;) said += c == '\n' ? ' ' : static_cast<char>(c);
  std::fclose(sink);
  while (!said.empty() && said.back() == ' ') said.pop_back();
  return s;
}

}  // namespace

SurfacePtr Painter::decode(const std::string& name) {
  // Start-up found no usable file for it and said so: nothing to decode.
  if (!assets_.usable(name)) return nullptr;
  ++decodes_[name];
  // Start-up checks the files' structure, not their pixels: whatever the decoder still has to
  // say is said here, once, naming the file, and a broken "@2x" still gives way to its base.
  const auto base = assets_.dir() / name;
  auto file = assets_.resolve(name);
  while (true) {
    std::string said;
    SurfacePtr s = loadNaming(file, said);
    const bool fallBack = !s && file != base;
    if (!s && said.empty()) said = IMG_GetError();
    if (!said.empty() && console_) {
      const std::string outcome = s          ? ""
                                  : fallBack ? "; " + name + " serves instead"
                                             : "; drawn as a placeholder";
      console_->warn("assets: " + file.string() + ": " + said + outcome);
    }
    if (!fallBack) return s;
    file = base;
  }
}

void Painter::placeholder(const SDL_FRect& dst, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (a == 0 || dst.w <= 0 || dst.h <= 0) return;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, kPlaceholderGrey, kPlaceholderGrey, kPlaceholderGrey, a);
  SDL_RenderFillRectF(r_, &dst);
  // A magenta frame a few pixels wide and the two diagonals: plainly not part of the art.
  SDL_SetRenderDrawColor(r_, 255, 0, 255, a);
  const float t = std::clamp(std::min(dst.w, dst.h) / 40.0f, 1.0f, 4.0f);
  const SDL_FRect frame[4] = {{dst.x, dst.y, dst.w, t},
                              {dst.x, dst.y + dst.h - t, dst.w, t},
                              {dst.x, dst.y, t, dst.h},
                              {dst.x + dst.w - t, dst.y, t, dst.h}};
  SDL_RenderFillRectsF(r_, frame, 4);
  SDL_RenderDrawLineF(r_, dst.x, dst.y, dst.x + dst.w - 1, dst.y + dst.h - 1);
  SDL_RenderDrawLineF(r_, dst.x + dst.w - 1, dst.y, dst.x, dst.y + dst.h - 1);
}

Painter::Cached* Painter::text(const DrawCommand& c, int points) {
  const auto col = [](double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  const SDL_Color fg{col(c.color.r), col(c.color.g), col(c.color.b), 255};
  std::string key = "t|" + c.font + "|" + std::to_string(points) + "|" + std::to_string(fg.r) +
                    "," + std::to_string(fg.g) + "," + std::to_string(fg.b) + "|" + c.source;
  auto it = transient_.find(key);
  if (it == transient_.end()) {
    Cached t;
    TTF_Font* f = fonts_.get(c.font, points);
    if (f && !c.source.empty()) {
      if (SurfacePtr s{TTF_RenderUTF8_Blended(f, c.source.c_str(), fg)}) upload(s.get(), t);
    }
    it = transient_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex ? &it->second : nullptr;
}

SurfacePtr roundedRectSurface(int w, int h, int radius) {
  SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
  if (!s) return s;
  // Half a pixel at least: a square corner's pixels are whole, not half covered.
  const double r = std::max(0.5, std::min<double>(radius, std::min(w, h) / 2.0));
  auto* px = static_cast<Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distance from the pixel centre to the nearest point of the inner rectangle whose
      // outline, grown by r, is the rounded rectangle; one pixel of soft edge.
      const double cx = std::clamp(x + 0.5, r, w - r);
      const double cy = std::clamp(y + 0.5, r, h - r);
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      const auto a = static_cast<Uint32>(std::lround(cover * 255));
      px[y * pitch + x] = (a << 24) | 0x00FFFFFFu;
    }
  }
  return s;
}

Painter::Cached* Painter::rect(const DrawCommand& c, int w, int h, int radius) {
  const auto u8 = [](double v) {
    return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  const Uint32 rgb = u8(c.color.r) << 16 | u8(c.color.g) << 8 | u8(c.color.b);
  const Uint32 alpha = u8(c.alpha * c.color.a);
  const std::string shape =
      std::to_string(w) + "x" + std::to_string(h) + "|" + std::to_string(radius);
  const std::string key = "r|" + shape + "|" + std::to_string(rgb) + "|" + std::to_string(alpha);
  auto it = transient_.find(key);
  if (it == transient_.end()) {
    // The shape is kept apart from its colour, so a panel that fades only recolours pixels.
    auto& mask = masks_[shape];
    if (!mask.coverage) mask.coverage = roundedRectSurface(w, h, radius);
    mask.lastUsed = frame_;
    Cached t;
    SurfacePtr s{mask.coverage
                     ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)
                     : nullptr};
    if (s) {
      const auto* src = static_cast<const Uint32*>(mask.coverage->pixels);
      auto* dst = static_cast<Uint32*>(s->pixels);
      const int sp = mask.coverage->pitch / 4, dp = s->pitch / 4;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const Uint32 cover = src[y * sp + x] >> 24;
          dst[y * dp + x] = ((cover * alpha + 127) / 255) << 24 | rgb;
        }
      }
      upload(s.get(), t);
    }
    it = transient_.emplace(key, std::move(t)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex ? &it->second : nullptr;
}

namespace {
SDL_FRect toSdl(const PixelRect& p) {
  return {static_cast<float>(p.left), static_cast<float>(p.top), static_cast<float>(p.width()),
          static_cast<float>(p.height())};
}
}  // namespace

Painter::Cached* Painter::fill(const DrawCommand& c, int w, int h) {
  const auto u8 = [](double v) {
    return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  const Uint32 rgb = u8(c.color.r) << 16 | u8(c.color.g) << 8 | u8(c.color.b);
  const std::string key =
      "f|" + std::to_string(w) + "x" + std::to_string(h) + "|" + std::to_string(rgb);
  auto it = transient_.find(key);
  if (it == transient_.end()) {
    Cached t;
    t.opaque = true;
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)};
    if (s && SDL_FillRect(s.get(), nullptr, rgb) == 0) upload(s.get(), t);
    it = transient_.emplace(key, std::move(t)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex ? &it->second : nullptr;
}

void Painter::panel(const DrawCommand& c, const PixelRect& p, int radius) {
  const int w = p.width(), h = p.height();
  // Rows below and above the corners are covered whole (the soft edge lies in the corners'
  // rows only), so a tall panel is its corners' rows, baked as one rounded rectangle of
  // twice their height and drawn in halves, and between them one colour at the panel's
  // opacity: SDL blends a texture without an alpha channel by a constant alpha many times
  // faster than pixel by pixel.
  // (Below a radius of one pixel no pixel is covered whole: such a rectangle stays one piece.)
  const int band = std::min(radius, h / 2);
  constexpr int kSplitFrom = 64;  // rows between the corners' below which one piece is cheaper
  if (radius < 1 || h - 2 * band < kSplitFrom) {
    if (Cached* t = rect(c, w, h, radius)) blit(*t, toSdl(p), 1, nullptr, false, false);
    return;
  }
  if (Cached* caps = rect(c, w, 2 * band, radius)) {
    const SDL_Rect top{0, 0, w, band}, bottom{0, band, w, band};
    const auto fx = static_cast<float>(p.left), fw = static_cast<float>(w),
               fb = static_cast<float>(band);
    blit(*caps, {fx, static_cast<float>(p.top), fw, fb}, 1, nullptr, false, false, &top);
    blit(*caps, {fx, static_cast<float>(p.bottom - band), fw, fb}, 1, nullptr, false, false,
         &bottom);
  }
  if (Cached* middle = fill(c, w, h - 2 * band)) {
    const SDL_FRect dst{static_cast<float>(p.left), static_cast<float>(p.top + band),
                        static_cast<float>(w), static_cast<float>(h - 2 * band)};
    blit(*middle, dst, c.alpha * c.color.a, nullptr, false, false);
  }
}

void Painter::blit(Cached& t, const SDL_FRect& dst, double alpha, const Color* tint, bool flipX,
                   bool flipY, const SDL_Rect* part) {
  // Nearest-neighbour where the image is drawn larger than its pixels, linear where smaller.
  const int tw = part ? part->w : t.w, th = part ? part->h : t.h;
  const bool magnified =
      dst.w > static_cast<float>(tw) + 0.5f || dst.h > static_cast<float>(th) + 0.5f;
  const SDL_ScaleMode mode = magnified ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  if (mode != t.mode) {
    SDL_RenderFlush(r_);  // the mode belongs to the texture, so finish draws that used the old one
    SDL_SetTextureScaleMode(t.tex.get(), mode);
    t.mode = mode;
  }
  const auto u8 = [](double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  if (tint) {
    SDL_SetTextureColorMod(t.tex.get(), u8(tint->r), u8(tint->g), u8(tint->b));
  } else {
    SDL_SetTextureColorMod(t.tex.get(), 255, 255, 255);
  }
  SDL_SetTextureAlphaMod(t.tex.get(), u8(alpha));
  // Blending is recorded with each draw, so it can change from one draw to the next.
  SDL_SetTextureBlendMode(t.tex.get(),
                          t.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip) {
    SDL_RenderCopyExF(r_, t.tex.get(), part, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  } else {
    SDL_RenderCopyF(r_, t.tex.get(), part, &dst);
  }
}

void Painter::draw(const DrawList& list, const Viewport& vp) {
  ++frame_;
  const PixelRect area = vp.area();
  const Screen screen{vp.scale, area.left, area.top, area.right, area.bottom};
  if (screen != screen_) {
    // Every size is another now: the copies made for the old screen go with it.
    for (auto& [name, e] : images_) {
      e.sized.clear();
      e.seen.clear();
    }
    sizedPixels_ = 0;
    screen_ = screen;
  }
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_RenderClear(r_);
  const SDL_Rect clip{area.left, area.top, area.width(), area.height()};
  SDL_RenderSetClipRect(r_, &clip);
  const auto px = [&](double cx) { return static_cast<float>(vp.toPixelX(cx)); };
  const auto py = [&](double cy) { return static_cast<float>(vp.toPixelY(cy)); };
  for (const auto& c : list) {
    switch (c.kind) {
      case DrawCommand::Kind::Image: {
        const PixelRect p = vp.pixelRect(c.cx, c.cy, c.w, c.h);
        if (p.width() <= 0 || p.height() <= 0) break;
        const Pick pick = image(c.source, p.width(), p.height(), c.w < 0, c.h < 0);
        if (!pick.tex) {
          placeholder(toSdl(p), c.alpha);
          break;
        }
        blit(*pick.tex, toSdl(p), c.alpha, c.tinted ? &c.color : nullptr, !pick.mirrored && c.w < 0,
             !pick.mirrored && c.h < 0);
        break;
      }
      case DrawCommand::Kind::Text: {
        const int points = static_cast<int>(std::lround(c.size * vp.scale));
        Cached* t = text(c, points);
        if (!t) break;
        const auto w = static_cast<float>(t->w), h = static_cast<float>(t->h);
        // Whole pixels keep glyphs crisp.
        const SDL_FRect dst{std::round(px(c.cx) - w / 2), std::round(py(c.cy) - h / 2), w, h};
        blit(*t, dst, c.alpha, nullptr, false, false);
        break;
      }
      case DrawCommand::Kind::Rect: {
        const PixelRect p = vp.pixelRect(c.cx, c.cy, c.w, c.h);
        if (p.width() > 0 && p.height() > 0)
          panel(c, p, static_cast<int>(std::lround(c.size * vp.scale)));
        break;
      }
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
  evictStale();
  trimSized();
}

void Painter::evictStale() {
  // Texts and rectangles not drawn for a few frames are gone from the screen; let them go so
  // a long session does not pile up label textures.
  std::erase_if(transient_, [this](const auto& kv) { return kv.second.lastUsed + 3 < frame_; });
  std::erase_if(masks_, [this](const auto& kv) { return kv.second.lastUsed + 3 < frame_; });
}

}  // namespace engine::sdl
