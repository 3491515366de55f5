// The floors of the window benchmarks: bare SDL2 programs, no engine.
//
//   bench_plain_window redraw WxH ASSETS    redraws a question-like screen at 30 fps, changed or
//   not,
//                                           until closed
//   bench_plain_window startup WxH ASSETS   opens the window, loads the title screen's two images,
//                                           presents them once and quits
//
// Both make their window and renderer exactly as the game does, so the two sides get the same
// renderer (printed with --verbose as the last argument).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;

  Window(int w, int h) {
    window = SDL_CreateWindow("Zorelle Trivia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                              h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

/// "name.png" or, on a screen drawn at 1.3 pixels a unit or more, "name@2x.png".
std::string file(const std::string& dir, const char* name, bool hiRes) {
  std::string n = name;
  if (hiRes) n.insert(n.rfind('.'), "@2x");
  return dir + "/" + n;
}

/// Pixels per unit of the 800 by 1200 design grown to the screen's proportions, as the game lays
/// out.
double unitScale(int w, int h) {
  const double r = static_cast<double>(h) / w;
  const double cw = r > 1.5 ? 800 : std::min(900.0, std::ceil(1200 / r));
  const double ch = r < 1.5 ? 1200 : std::ceil(800 * r);
  return std::min(w / cw, h / ch);
}

int startup(int w, int h, const std::string& assets, bool verbose) {
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  int rc = 1;
  {
    Window win(w, h);
    if (win.renderer) {
      const bool hiRes = unitScale(w, h) >= 1.3;
      SDL_Texture* page =
          IMG_LoadTexture(win.renderer, file(assets, "startPage.png", hiRes).c_str());
      SDL_Texture* title = IMG_LoadTexture(win.renderer, file(assets, "title.png", hiRes).c_str());
      SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
      SDL_RenderClear(win.renderer);
      SDL_SetTextureAlphaMod(page, 204);
      SDL_RenderCopy(win.renderer, page, nullptr, nullptr);
      SDL_RenderCopy(win.renderer, title, nullptr, nullptr);
      SDL_RenderPresent(win.renderer);
      if (verbose) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(win.renderer, &info);
        std::printf("renderer %s, video driver %s, @2x %s\n", info.name,
                    SDL_GetCurrentVideoDriver(), hiRes ? "yes" : "no");
      }
      SDL_DestroyTexture(title);
      SDL_DestroyTexture(page);
      rc = page && title ? 0 : 1;
    }
  }
  IMG_Quit();
  SDL_Quit();
  return rc;
}

int redraw(int w, int h, const std::string& assets, bool verbose) {
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  int rc = 1;
  {
    Window win(w, h);
    if (win.renderer) {
      const bool hiRes = unitScale(w, h) >= 1.3;
      SDL_Texture* bg = IMG_LoadTexture(win.renderer, file(assets, "env1.jpg", hiRes).c_str());
      SDL_Texture* portrait =
          IMG_LoadTexture(win.renderer, file(assets, "quillo1.jpg", hiRes).c_str());
      SDL_Texture* answer =
          IMG_LoadTexture(win.renderer, file(assets, "template.png", hiRes).c_str());
      SDL_SetTextureBlendMode(portrait, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(portrait, 102);
      if (verbose) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(win.renderer, &info);
        std::printf("renderer %s, video driver %s\n", info.name, SDL_GetCurrentVideoDriver());
        std::fflush(stdout);
      }
      const double s = unitScale(w, h);
      const Uint64 frameMs = 1000 / 30;
      Uint64 next = SDL_GetTicks64();
      for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT) running = false;
        }
        SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
        SDL_RenderClear(win.renderer);
        SDL_RenderCopy(win.renderer, bg, nullptr, nullptr);
        SDL_RenderCopy(win.renderer, portrait, nullptr, nullptr);
        for (int k = 0; k < 4; ++k) {
          const SDL_Rect r{static_cast<int>(w / 2 - 350 * s),
                           static_cast<int>(h - (750 - 150 * k) * s), static_cast<int>(700 * s),
                           static_cast<int>(100 * s)};
          SDL_RenderCopy(win.renderer, answer, nullptr, &r);
        }
        SDL_RenderPresent(win.renderer);
        next += frameMs;
        const Uint64 now = SDL_GetTicks64();
        if (next > now)
          SDL_Delay(static_cast<Uint32>(next - now));
        else
          next = now;
      }
      SDL_DestroyTexture(answer);
      SDL_DestroyTexture(portrait);
      SDL_DestroyTexture(bg);
      rc = 0;
    }
  }
  IMG_Quit();
  SDL_Quit();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc < 4 || std::sscanf(argv[2], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: bench_plain_window redraw|startup WxH ASSETS [--verbose]\n");
    return 2;
  }
  const bool verbose = argc > 4 && std::strcmp(argv[4], "--verbose") == 0;
  if (std::strcmp(argv[1], "startup") == 0) return startup(w, h, argv[3], verbose);
  if (std::strcmp(argv[1], "redraw") == 0) return redraw(w, h, argv[3], verbose);
  return 2;
}
