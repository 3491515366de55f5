// The heaviest frame (the celebration screen 1000 ms after its entry) drawn by the engine, against
// a plain SDL2 loop drawing the same textures into a software renderer of the same size.
//
//   bench_frame [frames]     frames a side and screen size (default 120); prints table rows
//   bench_frame --breakdown  what each kind of copy costs alone, and other ways to draw the
//                            panel and the background (for finding where the time goes)
//
// The plain loop gets the frame as a fixed array of copies made up front from the engine's draw
// list: same files, destination rectangles, alphas, colour mods and flips; texts pre-rendered at
// the same point size; the panel stretched from a small rounded-rectangle texture, as a plain
// program would ship it. Its timed loop calls nothing but SDL. The sides are timed frame by frame
// in turn, so a change of clock speed hits them alike.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common.hpp"
#include "engine/backend/sdl/painter.hpp"

namespace {

using Surface = engine::sdl::SurfacePtr;
using Renderer = engine::sdl::RendererPtr;
using Texture = engine::sdl::TexturePtr;
using Font = engine::sdl::FontPtr;

Uint8 u8(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

/// A rounded rectangle of one colour with its coverage times alpha in the alpha channel.
Surface roundedRect(int w, int h, int radius, Uint32 rgb, double alpha) {
  Surface s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
  auto* px = static_cast<Uint32*>(s->pixels);
  const double r = std::min<double>(radius, std::min(w, h) / 2.0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double cx = std::clamp(x + 0.5, r, w - r), cy = std::clamp(y + 0.5, r, h - r);
      const double cover = std::clamp(r - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5, 0.0, 1.0);
      px[y * (s->pitch / 4) + x] =
          (static_cast<Uint32>(std::lround(cover * alpha * 255)) << 24) | rgb;
    }
  }
  return s;
}

/// One copy of a plain loop.
struct Copy {
  SDL_Texture* tex = nullptr;
  SDL_FRect dst{};
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  std::string label;
};

/// How the plain program draws.
enum class Plain {
  Naive,      // SDL's defaults: every stretch nearest-neighbour, opaque images blended only when
              // faded, the panel stretched
  Filtered,   // the engine's filter choice per copy: nearest when magnified, linear when minified
  Tuned,      // Filtered, but the panel made at its pixel size with its colour and alpha baked in
  PixelSize,  // every texture made once at the pixel size it is drawn at, colour and alpha of
              // the panel baked in, opaque images copied without blending: what is reachable
};

/// A plain SDL2 program: its own software renderer on its own surface, its own textures, and
/// the frame as arrays of copies.
class PlainFrame {
 public:
  PlainFrame(zorelle::HeadlessGame& g, int pw, int ph) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    const double cw = g.display().width, ch = g.display().height;
    const double scale = std::min(pw / cw, ph / ch);
    const double ox = (pw - cw * scale) / 2, oy = (ph - ch * scale) / 2;
    const auto px = [&](double x) { return static_cast<float>(ox + x * scale); };
    const auto py = [&](double y) { return static_cast<float>(oy + y * scale); };
    const std::map<std::string, std::string> fontFiles{{"marker felt", "PatrickHand-Regular.woff"},
                                                       {"chalkduster", "CabinSketch-Bold.ttf"}};
    SDL_Renderer* r = renderer_.get();

    for (const auto& c : g.rt().stage.drawList()) {
      Copy k;  // as drawn by Naive and Filtered (and Tuned but for the panel)
      Copy s;  // as drawn by PixelSize
      int tw = 0, th = 0;
      switch (c.kind) {
        case engine::DrawCommand::Kind::Image: {
          auto& file = files_[c.source];
          if (!file) file.reset(IMG_Load(g.rt().assets.resolve(c.source).c_str()));
          if (!file) continue;
          auto& t = images_[c.source];
          if (!t) t.reset(SDL_CreateTextureFromSurface(r, file.get()));
          // Opaque images blend only when drawn half-transparent.
          if (c.alpha < 1) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
          tw = file->w, th = file->h;
          const auto w = static_cast<float>(std::abs(c.w) * scale),
                     h = static_cast<float>(std::abs(c.h) * scale);
          k.tex = t.get();
          k.dst = {px(c.cx) - w / 2, py(c.cy) - h / 2, w, h};
          if (c.tinted) k.r = u8(c.color.r), k.g = u8(c.color.g), k.b = u8(c.color.b);
          k.a = u8(c.alpha);
          k.flip = static_cast<SDL_RendererFlip>((c.w < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                 (c.h < 0 ? SDL_FLIP_VERTICAL : 0));
          k.label = c.source;
          s = k;
          const int sw = std::max(1, static_cast<int>(std::lround(w))),
                    sh = std::max(1, static_cast<int>(std::lround(h)));
          s.tex = sized(file.get(), c.source, sw, sh, c.alpha < 1);
          s.dst = {std::round(k.dst.x), std::round(k.dst.y), static_cast<float>(sw),
                   static_cast<float>(sh)};
          break;
        }
        case engine::DrawCommand::Kind::Text: {
          const int points = static_cast<int>(std::lround(c.size * scale));
          auto& f = fonts_[{c.font, points}];
          if (!f)
            f.reset(
                TTF_OpenFont((bench::assetDir() / "fonts" / fontFiles.at(c.font)).c_str(), points));
          const SDL_Color fg{u8(c.color.r), u8(c.color.g), u8(c.color.b), 255};
          Surface text{TTF_RenderUTF8_Blended(f.get(), c.source.c_str(), fg)};
          if (!text) continue;
          k.tex = keep(SDL_CreateTextureFromSurface(r, text.get()));
          k.dst = {std::round(px(c.cx) - text->w / 2.0f), std::round(py(c.cy) - text->h / 2.0f),
                   static_cast<float>(text->w), static_cast<float>(text->h)};
          tw = text->w, th = text->h;
          k.a = u8(c.alpha);
          k.label = "text";
          s = k;
          break;
        }
        case engine::DrawCommand::Kind::Rect: {
          constexpr int kSmall = 100;
          if (!panel_)
            panel_.reset(SDL_CreateTextureFromSurface(
                r, roundedRect(kSmall, kSmall, 25, 0xFFFFFF, 1).get()));
          tw = th = kSmall;
          const auto w = static_cast<float>(c.w * scale), h = static_cast<float>(c.h * scale);
          k.tex = panel_.get();
          k.dst = {px(c.cx) - w / 2, py(c.cy) - h / 2, w, h};
          k.r = u8(c.color.r), k.g = u8(c.color.g), k.b = u8(c.color.b);
          k.a = u8(c.alpha * c.color.a);
          k.label = "panel";
          const int sw = static_cast<int>(std::lround(w)), sh = static_cast<int>(std::lround(h));
          const Uint32 rgb = (Uint32{k.r} << 16) | (Uint32{k.g} << 8) | k.b;
          s.tex = keep(SDL_CreateTextureFromSurface(
              r, roundedRect(sw, sh, static_cast<int>(std::lround(c.size * scale)), rgb,
                             c.alpha * c.color.a)
                     .get()));
          s.dst = {std::round(k.dst.x), std::round(k.dst.y), static_cast<float>(sw),
                   static_cast<float>(sh)};
          s.label = k.label;
          break;
        }
      }
      const bool magnified = k.dst.w > tw + 0.5f || k.dst.h > th + 0.5f;
      k.mode = magnified ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
      if (k.flip) k.label += " flipped";
      s.label = k.label;
      copies_.push_back(k);
      sized_.push_back(s);
    }
  }

  void draw(Plain how) {
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < copies_.size(); ++i) {
      const bool sized =
          how == Plain::PixelSize || (how == Plain::Tuned && copies_[i].label == "panel");
      const Copy& k = sized ? sized_[i] : copies_[i];
      if (!sized) setMode(k.tex, how == Plain::Naive ? SDL_ScaleModeNearest : k.mode);
      copy(k);
    }
    SDL_RenderPresent(r);
  }

  std::size_t copies() const { return copies_.size(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

  /// Each kind of copy alone, summed over the frame (ms), per way of drawing.
  void breakdown(int reps) {
    std::map<std::string, std::array<double, 3>> cost;
    std::map<std::string, int> count;
    for (std::size_t i = 0; i < copies_.size(); ++i) {
      for (int how = 0; how < 3; ++how) {
        const Copy& k = how == 2 ? sized_[i] : copies_[i];
        if (how < 2) setMode(k.tex, how == 0 ? SDL_ScaleModeNearest : k.mode);
        copy(k);
        SDL_RenderFlush(renderer_.get());
        const double t0 = bench::now();
        for (int n = 0; n < reps; ++n) {
          copy(k);
          SDL_RenderFlush(renderer_.get());
        }
        cost[k.label][static_cast<std::size_t>(how)] += (bench::now() - t0) * 1000 / reps;
      }
      ++count[copies_[i].label];
    }
    std::printf("  %-26s %5s %9s %9s %10s\n", "plain copies alone (ms)", "count", "naive",
                "filtered", "pixel size");
    for (const auto& [label, c] : cost) {
      std::printf("  %-26s %5d %9.2f %9.2f %10.2f\n", label.c_str(), count[label], c[0], c[1],
                  c[2]);
    }
  }

 private:
  void setMode(SDL_Texture* t, SDL_ScaleMode want) {
    SDL_ScaleMode mode;
    SDL_GetTextureScaleMode(t, &mode);
    if (mode == want) return;
    SDL_RenderFlush(
        renderer_
            .get());  // the mode belongs to the texture: finish the copies that used the old one
    SDL_SetTextureScaleMode(t, want);
  }

  void copy(const Copy& k) {
    SDL_Renderer* r = renderer_.get();
    SDL_SetTextureColorMod(k.tex, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(k.tex, k.a);
    if (k.flip) {
      SDL_RenderCopyExF(r, k.tex, nullptr, &k.dst, 0, nullptr, k.flip);
    } else {
      SDL_RenderCopyF(r, k.tex, nullptr, &k.dst);
    }
  }

  SDL_Texture* keep(SDL_Texture* t) {
    owned_.emplace_back(t);
    return t;
  }

  /// The image made once at a pixel size, with linear filtering.
  SDL_Texture* sized(SDL_Surface* file, const std::string& name, int w, int h, bool faded) {
    auto& t = sizedImages_[{name, w * 100000 + h}];
    if (!t) {
      const bool alpha = SDL_ISPIXELFORMAT_ALPHA(file->format->format);
      Surface argb{SDL_ConvertSurfaceFormat(
          file, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0)};
      Surface out{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, argb->format->format)};
      if (w == argb->w && h == argb->h) {
        SDL_BlitSurface(argb.get(), nullptr, out.get(), nullptr);
      } else {
        SDL_SoftStretchLinear(argb.get(), nullptr, out.get(), nullptr);
      }
      t.reset(SDL_CreateTextureFromSurface(renderer_.get(), out.get()));
      SDL_SetTextureBlendMode(t.get(), alpha || faded ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    return t.get();
  }

  Surface surface_;
  Renderer renderer_;
  std::map<std::string, Surface> files_;
  std::map<std::string, Texture> images_;
  std::map<std::pair<std::string, int>, Texture> sizedImages_;
  std::map<std::pair<std::string, int>, Font> fonts_;
  std::vector<Texture> owned_;
  Texture panel_;
  std::vector<Copy> copies_, sized_;
};

/// The engine's painter drawing one command at a time (less an empty frame), and other ways to
/// draw the panel and the background.
void engineBreakdown(zorelle::HeadlessGame& g, int pw, int ph) {
  Surface surf{SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888)};
  Renderer ren{SDL_CreateSoftwareRenderer(surf.get())};
  SDL_Renderer* r = ren.get();
  engine::sdl::Fonts fonts;
  fonts.add("marker felt", bench::assetDir() / "fonts" / "PatrickHand-Regular.woff");
  fonts.add("chalkduster", bench::assetDir() / "fonts" / "CabinSketch-Bold.ttf");
  engine::sdl::Painter painter(r, fonts, g.rt().assets);
  const auto vp = engine::Viewport::fit(pw, ph, g.display().width, g.display().height);
  const auto list = g.rt().stage.drawList();
  const auto frame = [&](const engine::DrawList& l, int reps) {
    for (int i = 0; i < 2; ++i) painter.draw(l, vp);
    const double t0 = bench::now();
    for (int i = 0; i < reps; ++i) {
      painter.draw(l, vp);
      SDL_RenderPresent(r);
    }
    return (bench::now() - t0) * 1000 / reps;
  };
  const double empty = frame({}, 40);
  std::map<std::string, engine::DrawList> kinds;
  for (const auto& c : list) {
    std::string label = c.kind == engine::DrawCommand::Kind::Text   ? "text"
                        : c.kind == engine::DrawCommand::Kind::Rect ? "panel"
                                                                    : c.source;
    if (c.w < 0 || c.h < 0) label += " flipped";
    kinds[label].push_back(c);
  }
  std::printf("  engine, each kind alone (ms, less the empty frame's %.2f):\n", empty);
  for (const auto& [label, l] : kinds)
    std::printf("  %-26s %5zu %9.2f\n", label.c_str(), l.size(), frame(l, 10) - empty);
  std::printf("  %-26s %5zu %9.2f\n", "the whole frame", list.size(), frame(list, 10));

  const auto timeIt = [&](auto&& fn) {
    fn();
    SDL_RenderFlush(r);
    const double t0 = bench::now();
    for (int i = 0; i < 10; ++i) {
      fn();
      SDL_RenderFlush(r);
    }
    return (bench::now() - t0) * 100;
  };
  const double cw = g.display().width, ch = g.display().height;
  const double scale = std::min(pw / cw, ph / ch);
  const int w = static_cast<int>(std::lround((cw - 100) * scale)),
            h = static_cast<int>(std::lround((ch - 40) * scale));
  const int rad = static_cast<int>(std::lround(25 * scale));
  const SDL_Rect dst{(pw - w) / 2, (ph - h) / 2, w, h};
  Texture white{SDL_CreateTextureFromSurface(r, roundedRect(w, h, rad, 0xFFFFFF, 1).get())};
  Texture black{SDL_CreateTextureFromSurface(r, roundedRect(w, h, rad, 0, 1).get())};
  Texture baked{SDL_CreateTextureFromSurface(r, roundedRect(w, h, rad, 0, 0.5).get())};
  SDL_SetTextureColorMod(white.get(), 0, 0, 0);
  SDL_SetTextureAlphaMod(white.get(), 128);
  SDL_SetTextureAlphaMod(black.get(), 128);
  std::printf(
      "  the panel at %dx%d px (ms): white, colour and alpha mods %.2f; black, alpha mod %.2f; "
      "colour and alpha in the pixels, no mods %.2f\n",
      w, h, timeIt([&] { SDL_RenderCopy(r, white.get(), nullptr, &dst); }),
      timeIt([&] { SDL_RenderCopy(r, black.get(), nullptr, &dst); }),
      timeIt([&] { SDL_RenderCopy(r, baked.get(), nullptr, &dst); }));

  Surface bg{IMG_Load(g.rt().assets.resolve("env1.jpg").c_str())};
  Texture tbg{SDL_CreateTextureFromSurface(r, bg.get())};
  std::printf("  env1 (%s %dx%d) stretched to the screen (ms):",
              SDL_GetPixelFormatName(bg->format->format), bg->w, bg->h);
  for (auto blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
    for (auto mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
      SDL_SetTextureScaleMode(tbg.get(), mode);
      SDL_SetTextureBlendMode(tbg.get(), blend);
      std::printf(" %s %s %.2f;", blend == SDL_BLENDMODE_NONE ? "opaque" : "blended",
                  mode == SDL_ScaleModeNearest ? "nearest" : "linear",
                  timeIt([&] { SDL_RenderCopy(r, tbg.get(), nullptr, nullptr); }));
    }
  }
  Texture screen{SDL_CreateTextureFromSurface(r, surf.get())};
  SDL_SetTextureBlendMode(screen.get(), SDL_BLENDMODE_NONE);
  std::printf(" one opaque copy at pixel size %.2f\n",
              timeIt([&] { SDL_RenderCopy(r, screen.get(), nullptr, nullptr); }));
}

struct Sample {
  std::vector<double> engine, naive, tuned, pixelSize;
};

Sample measure(int pw, int ph, int frames) {
  bench::TempDir data;
  zorelle::HeadlessGame g(bench::options(pw, ph, data.path()));
  bench::toCelebration(g, 1000);
  PlainFrame plain(g, pw, ph);
  // Warm: every file decoded and every text rendered before the clock starts.
  for (int i = 0; i < 3; ++i) {
    g.render();
    for (auto how : {Plain::Naive, Plain::Tuned, Plain::PixelSize}) plain.draw(how);
  }
  // Frame by frame in turn, so a disturbance of a few frames hits every side alike.
  Sample s;
  const auto time = [](std::vector<double>& out, auto&& fn) {
    const double t0 = bench::now();
    fn();
    out.push_back((bench::now() - t0) * 1000);
  };
  for (int i = 0; i < frames; ++i) {
    time(s.engine, [&] { g.render(); });
    time(s.naive, [&] { plain.draw(Plain::Naive); });
    time(s.tuned, [&] { plain.draw(Plain::Tuned); });
    time(s.pixelSize, [&] { plain.draw(Plain::PixelSize); });
  }
  bench::note("frame " + std::to_string(pw) + "x" + std::to_string(ph) + ": " +
              std::to_string(g.rt().stage.drawList().size()) + " draw commands, " +
              std::to_string(plain.copies()) + " plain copies, " + std::to_string(s.engine.size()) +
              " frames a side");
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::pair<int, int> sizes[] = {{750, 1334}, {1080, 1920}};
  if (argc > 1 && std::string(argv[1]) == "--breakdown") {
    for (auto [pw, ph] : sizes) {
      bench::TempDir data;
      zorelle::HeadlessGame g(bench::options(pw, ph, data.path()));
      bench::toCelebration(g, 1000);
      std::printf("%dx%d\n", pw, ph);
      PlainFrame(g, pw, ph).breakdown(10);
      engineBreakdown(g, pw, ph);
    }
    return 0;
  }
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 120;
  for (auto [pw, ph] : sizes) {
    const Sample s = measure(pw, ph, frames);
    const auto e = bench::stats(s.engine), p = bench::stats(s.naive);
    const auto f = bench::stats(s.tuned), z = bench::stats(s.pixelSize);
    const std::string size = std::to_string(pw) + "x" + std::to_string(ph);
    const auto ms = [](double v) { return bench::fixed(v, 2) + " ms"; };
    bench::row("1. heaviest frame " + size + ", median", ms(e.median), ms(p.median),
               bench::fixed(e.median / p.median, 2), "<= 0.25 x plain",
               e.median / p.median <= 0.25);
    bench::row("1. heaviest frame " + size + ", p95", ms(e.p95), ms(p.p95),
               bench::fixed(e.p95 / p.p95, 2), "<= 0.25 x plain", e.p95 / p.p95 <= 0.25);
    bench::note(
        "frame " + size +
        ", what is reachable (plain loops, median / p95, ratio to the naive loop): " +
        "minified images linear, opaque ones unblended, the panel baked at its pixel size " +
        ms(f.median) + " / " + ms(f.p95) + " (" + bench::fixed(f.median / p.median, 2) +
        "); besides, every image " + "made at its drawn pixel size " + ms(z.median) + " / " +
        ms(z.p95) + " (" + bench::fixed(z.median / p.median, 2) + ")");
  }
  return 0;
}
