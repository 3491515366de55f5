/*
 * Makes resized copies of 32-bit SDL surfaces in memory, mirrored on request, and leaves the
 * source's pixels as they were. Shrinking by averaging works out the weights of both axes first,
 * then builds each output row from source rows filtered across and summed down. The
 * nearest-neighbour path lets SDL stretch and then mirrors the result in place. Either way the
 * caller owns a new surface, or gets null when the request is refused or SDL fails.
 */
#include "engine/backend/sdl/scaled_copy.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {

/// The source pixels one destination pixel covers along one axis, and how much of each.
struct Span {
  int first = 0;
  std::vector<float> weights;  // summing to 1
};

// Shrinking 5 pixels to 2 gives a step of 2.5: the first span starts at pixel 0 with weights 0.4,
// 0.4 and 0.2, the second at pixel 2 with 0.2, 0.4 and 0.4, so both share pixel 2.
std::vector<Span> spans(int from, int to) {
  std::vector<Span> out(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double a = i * step, b = (i + 1) * step;
    auto& s = out[static_cast<std::size_t>(i)];
    s.first = static_cast<int>(std::floor(a));
    // The - 1 leaves out a pixel that b only touches, and the minimum keeps a b rounded slightly
    // upwards from reaching past the source's last pixel.
    const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
    for (int k = s.first; k <= last; ++k) {
      const double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
      s.weights.push_back(static_cast<float>(cover / step));
    }
  }
  return out;
}

}  // namespace

SurfacePtr areaScaled(SDL_Surface* argb, int w, int h, bool flipX, bool flipY) {
  if (!argb || w <= 0 || h <= 0 || w > argb->w || h > argb->h) return nullptr;
  const Uint32 format = argb->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
  // An opaque picture stays without an alpha channel: SDL draws those faded much faster.
  const Uint32 opaque = format == SDL_PIXELFORMAT_RGB888 ? 0xFF000000u : 0;
  SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)};
  if (!out) return out;
  const auto xs = spans(argb->w, w), ys = spans(argb->h, h);
  const auto* src = static_cast<const Uint32*>(argb->pixels);
  auto* dst = static_cast<Uint32*>(out->pixels);
  // SDL's pitch is in bytes and may include padding, so rows are stepped by it and not by the
  // width.
  const int sp = argb->pitch / 4, dp = out->pitch / 4;
  // Premultiplied sums: a row of the source filtered across, then rows summed down.
  std::vector<float> across(static_cast<std::size_t>(w) * 4), sum(across.size());
  for (int y = 0; y < h; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    const auto& sy = ys[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < sy.weights.size(); ++k) {
      const Uint32* row = src + static_cast<std::ptrdiff_t>(sy.first + static_cast<int>(k)) * sp;
      for (int x = 0; x < w; ++x) {
        const auto& sx = xs[static_cast<std::size_t>(x)];
        float a = 0, r = 0, g = 0, b = 0;
        for (std::size_t j = 0; j < sx.weights.size(); ++j) {
          const Uint32 p = row[sx.first + static_cast<int>(j)] | opaque;
          const float pa = static_cast<float>(p >> 24) * sx.weights[j];
          a += pa;
          r += static_cast<float>((p >> 16) & 255) * pa;
          g += static_cast<float>((p >> 8) & 255) * pa;
          b += static_cast<float>(p & 255) * pa;
        }
        float* s = &across[static_cast<std::size_t>(x) * 4];
        s[0] = a;
        s[1] = r;
        s[2] = g;
        s[3] = b;
      }
      const float wy = sy.weights[k];
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += across[i] * wy;
    }
    Uint32* line = dst + static_cast<std::ptrdiff_t>(flipY ? h - 1 - y : y) * dp;
    for (int x = 0; x < w; ++x) {
      const float* s = &sum[static_cast<std::size_t>(x) * 4];
      // Dividing by the summed alpha undoes the weighting: an opaque red of 200 and a fully
      // transparent pixel, half each, sum to alpha 127.5 and red 25500, which gives back red 200
      // with alpha 128. With no alpha at all there is nothing to divide by, so the colour is 0.
      const auto channel = [&](float c) {
        return s[0] <= 0 ? 0u : static_cast<Uint32>(std::clamp(c / s[0] + 0.5f, 0.0f, 255.0f));
      };
      const auto a = static_cast<Uint32>(std::clamp(s[0] + 0.5f, 0.0f, 255.0f));
      line[flipX ? w - 1 - x : x] =
          a << 24 | channel(s[1]) << 16 | channel(s[2]) << 8 | channel(s[3]);
    }
  }
  return out;
}

SurfacePtr nearestScaled(SDL_Surface* s, int w, int h, bool flipX, bool flipY) {
  // Mirroring below moves whole pixels as Uint32, hence the four bytes.
  if (!s || w <= 0 || h <= 0 || s->format->BytesPerPixel != 4) return nullptr;
  SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format)};
  if (!out) return out;
  // SDL's own nearest stretch, so the pixels are the ones it drew before; pixels copied as
  // they are, alpha included.
  SDL_BlendMode was;
  SDL_GetSurfaceBlendMode(s, &was);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  const bool ok = SDL_BlitScaled(s, nullptr, out.get(), nullptr) == 0;
  // Restored before the result is looked at, so a failed stretch also leaves the caller's surface
  // as it was.
  SDL_SetSurfaceBlendMode(s, was);
  if (!ok) return nullptr;
  auto* px = static_cast<Uint32*>(out->pixels);
  const int pitch = out->pitch / 4;
  if (flipX) {
    for (int y = 0; y < h; ++y) std::reverse(px + y * pitch, px + y * pitch + w);
  }
  if (flipY) {
    // Half the rows are enough, as each swap settles two: with h = 5, rows 0 and 4 then 1 and 3
    // change places and row 2 stays.
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(px + y * pitch, px + y * pitch + w, px + (h - 1 - y) * pitch);
  }
  return out;
}

}  // namespace engine::sdl
