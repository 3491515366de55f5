// Preloaded into a program under test (LD_PRELOAD) to count the frames it presents, since the
// game's window exposes no frame count outside the process. Each SDL_RenderPresent bumps a
// counter and writes it, as fixed-width decimal, at the start of the file named by
// $ZORELLE_BENCH_PRESENTS, for the benchmark driver to read while the program runs.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
using Present = void (*)(SDL_Renderer*);
unsigned long long presents = 0;
int fd = -2;
}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(r);
  if (fd == -2) {
    const char* file = std::getenv("ZORELLE_BENCH_PRESENTS");
    fd = file ? open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }
  if (fd < 0) return;
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%20llu\n", ++presents);
  if (pwrite(fd, text, static_cast<std::size_t>(n), 0) < 0) fd = -1;
}
