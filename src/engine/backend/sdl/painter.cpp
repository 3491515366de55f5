#include "engine/backend/sdl/painter.hpp"

#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

Painter::Painter(SDL_Renderer* r, Fonts& fonts, const AssetPaths& assets, Console* console)
    : r_(r), fonts_(fonts), assets_(assets), console_(console) {}

std::size_t Painter::cachedTextures() const {
  return images_.size() + transient_.size();
}

void Painter::upload(SDL_Surface* from, Cached& c) {
  c.w = from->w;
  c.h = from->h;
  c.tex.reset(SDL_CreateTextureFromSurface(r_, from));
  if (!c.tex) return;
  // Textures start with SDL's default filter; make it the one recorded here.
  SDL_SetTextureScaleMode(c.tex.get(), c.mode);
  SDL_SetTextureBlendMode(c.tex.get(), SDL_BLENDMODE_BLEND);
}

SurfacePtr halve(SDL_Surface* s) {
  const int w = std::max(1, s->w / 2), h = std::max(1, s->h / 2);
  SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
  if (!out) return out;
  const auto* src = static_cast<const Uint32*>(s->pixels);
  auto* dst = static_cast<Uint32*>(out->pixels);
  const int sp = s->pitch / 4, dp = out->pitch / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Weight colours by alpha so transparent edges do not darken the rim.
      Uint32 a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        const int sx = std::min(2 * x + (k & 1), s->w - 1),
                  sy = std::min(2 * y + (k >> 1), s->h - 1);
        const Uint32 p = src[sy * sp + sx];
        const Uint32 pa = p >> 24;
        a += pa;
        r += ((p >> 16) & 255) * pa;
        g += ((p >> 8) & 255) * pa;
        b += (p & 255) * pa;
      }
      dst[y * dp + x] = a == 0 ? 0 : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  return out;
}

Painter::Cached* Painter::image(const std::string& file, float drawW, float drawH) {
  auto it = images_.find(file);
  if (it == images_.end()) {
    ImageEntry e;
    // An image without a usable file is remembered as empty and drawn as a placeholder.
    if (SurfacePtr s = decode(file)) {
      e.full.opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !s->format->palette;
      upload(s.get(), e.full);
      constexpr int kSmallImage = 1024, kSmallest = 8;
      if (std::max(s->w, s->h) <= kSmallImage) {
        SurfacePtr level{SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
        while (level && std::min(level->w, level->h) >= 2 * kSmallest) {
          level = halve(level.get());
          if (!level) break;
          auto& c = e.smaller.emplace_back();
          c.opaque = e.full.opaque;
          upload(level.get(), c);
        }
      }
    }
    it = images_.emplace(file, std::move(e)).first;
  }
  ImageEntry& e = it->second;
  if (!e.full.tex) return nullptr;
  Cached* best = &e.full;
  for (auto& c : e.smaller) {
    if (c.tex && static_cast<float>(c.w) >= drawW && static_cast<float>(c.h) >= drawH) best = &c;
  }
  return best;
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
  const double r = std::min<double>(radius, std::min(w, h) / 2.0);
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

void Painter::blit(Cached& t, const SDL_FRect& dst, double alpha, const Color* tint, bool flipX,
                   bool flipY) {
  // Nearest-neighbour where the image is drawn larger than its pixels, linear where smaller.
  const bool magnified =
      dst.w > static_cast<float>(t.w) + 0.5f || dst.h > static_cast<float>(t.h) + 0.5f;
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
    SDL_RenderCopyExF(r_, t.tex.get(), nullptr, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  } else {
    SDL_RenderCopyF(r_, t.tex.get(), nullptr, &dst);
  }
}

namespace {
SDL_FRect toSdl(const PixelRect& p) {
  return {static_cast<float>(p.left), static_cast<float>(p.top), static_cast<float>(p.width()),
          static_cast<float>(p.height())};
}
}  // namespace

void Painter::draw(const DrawList& list, const Viewport& vp) {
  ++frame_;
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_RenderClear(r_);
  const PixelRect area = vp.area();
  const SDL_Rect clip{area.left, area.top, area.width(), area.height()};
  SDL_RenderSetClipRect(r_, &clip);
  const auto px = [&](double cx) { return static_cast<float>(vp.toPixelX(cx)); };
  const auto py = [&](double cy) { return static_cast<float>(vp.toPixelY(cy)); };
  for (const auto& c : list) {
    switch (c.kind) {
      case DrawCommand::Kind::Image: {
        const PixelRect p = vp.pixelRect(c.cx, c.cy, c.w, c.h);
        if (p.width() <= 0 || p.height() <= 0) break;
        Cached* t = image(c.source, static_cast<float>(p.width()), static_cast<float>(p.height()));
        if (!t) {
          placeholder(toSdl(p), c.alpha);
          break;
        }
        blit(*t, toSdl(p), c.alpha, c.tinted ? &c.color : nullptr, c.w < 0, c.h < 0);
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
        if (p.width() <= 0 || p.height() <= 0) break;
        Cached* t =
            rect(c, p.width(), p.height(), static_cast<int>(std::lround(c.size * vp.scale)));
        if (!t) break;
        blit(*t, toSdl(p), 1, nullptr, false, false);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
  evictStale();
}

void Painter::evictStale() {
  // Texts and rectangles not drawn for a few frames are gone from the screen; let them go so
  // a long session does not pile up label textures.
  std::erase_if(transient_, [this](const auto& kv) { return kv.second.lastUsed + 3 < frame_; });
  std::erase_if(masks_, [this](const auto& kv) { return kv.second.lastUsed + 3 < frame_; });
}

}  // namespace engine::sdl
