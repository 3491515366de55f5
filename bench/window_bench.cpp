// The game in a real window (under the X server named by $DISPLAY), against bare SDL2 programs.
//
//   bench_window idle [seconds]    CPU used over a settled question screen (default 10 s), and the
//                                  frames presented meanwhile, against a loop redrawing at 30 fps
//   bench_window startup [runs]    process start to exit with --quit-after-frames 1 (default 10
//                                  runs a side, interleaved), against a program presenting the
//                                  title screen's two images once
//
// The game runs with SDL_AUDIODRIVER=dummy, so it opens its sound as it would on a machine with
// a sound card (the benchmark machines have none), and a present counter preloaded (idle only).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/config.hpp"
#include "common.hpp"

extern char** environ;

namespace {

constexpr int kW = 1080, kH = 1920;

/// A child process, ended (politely, then not) when the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }

  /// Waits for the exit; returns the exit status (or -1).
  int wait() {
    if (pid_ <= 0) return status_;
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return status_;
  }

  /// SIGTERM (SDL turns it into a quit event), then SIGKILL after two seconds.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
      int st = 0;
      if (waitpid(pid_, &st, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    wait();
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

/// User plus system CPU time of a whole process (every thread), in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string f;
  long long utime = 0, stime = 0;
  // After the name: state is field 3, utime field 14, stime field 15.
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i == 14) utime = std::stoll(f);
    if (i == 15) stime = std::stoll(f);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long presents(const std::string& file) {
  std::ifstream in(file);
  long n = 0;
  return in >> n ? n : 0;
}

void sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

/// Waits until the counter has not moved for quietMs (at most limitMs); returns the count.
long settle(const std::string& file, int quietMs, int limitMs) {
  long last = presents(file);
  for (int still = 0, waited = 0; still < quietMs && waited < limitMs; waited += 50) {
    sleepMs(50);
    const long n = presents(file);
    still = n == last ? still + 50 : 0;
    last = n;
  }
  return last;
}

std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

struct Idle {
  double cpu = 0;   // share of one core
  long frames = 0;  // presented during the measurement
  long before = 0;  // presented before it (start-up, clicks, fades)
};

/// Measures a running program: CPU share and presents over the given seconds.
Idle measureIdle(const Child& c, const std::string& counter, int seconds) {
  Idle r;
  r.before = presents(counter);
  const double c0 = cpuSeconds(c.pid()), t0 = bench::now();
  sleepMs(seconds * 1000);
  const double c1 = cpuSeconds(c.pid()), t1 = bench::now();
  r.frames = presents(counter) - r.before;
  r.cpu = (c1 - c0) / (t1 - t0);
  return r;
}

int idle(int seconds) {
  bench::TempDir tmp;
  const std::string size = std::to_string(kW) + "x" + std::to_string(kH);
  const std::string gameCounter = (tmp.path() / "game-presents").string();
  const std::string plainCounter = (tmp.path() / "plain-presents").string();
  const std::string preload = "LD_PRELOAD=" ZORELLE_BENCH_PRESENT_LIB;

  Idle game;
  long fadeFrames = 0;
  {
    Child g({ZORELLE_BENCH_GAME, "--size", size, "--data-dir", (tmp.path() / "data").string()},
            {"SDL_AUDIODRIVER=dummy", preload, "ZORELLE_BENCH_PRESENTS=" + gameCounter});
    for (int i = 0; i < 200 && presents(gameCounter) == 0; ++i) sleepMs(50);
    if (presents(gameCounter) == 0) throw std::runtime_error("the game presented no frame");
    const long title = settle(gameCounter, 1000, 5000);
    const std::string wid =
        run("xdotool search --pid " + std::to_string(g.pid()) + " 2>/dev/null | head -n1");
    if (wid.empty()) throw std::runtime_error("no window of the game found");
    // The start button's centre, content units to window pixels.
    const auto d = zorelle::config(kW, kH);
    const double ox = (kW - d.width * d.scale) / 2, oy = (kH - d.height * d.scale) / 2;
    const int x = static_cast<int>(std::lround(ox + d.width / 2.0 * d.scale));
    const int y = static_cast<int>(std::lround(oy + (d.height - 197) * d.scale));
    run("xdotool mousemove --window " + wid.substr(0, wid.find('\n')) + " " + std::to_string(x) +
        " " + std::to_string(y) + " click 1");
    fadeFrames = settle(gameCounter, 1500, 8000) - title;
    game = measureIdle(g, gameCounter, seconds);
  }
  Idle plain;
  std::string renderer;
  {
    const std::string out = (tmp.path() / "plain-out").string();
    Child p({"/bin/sh", "-c", std::string("exec \"$0\" redraw \"$1\" \"$2\" --verbose > \"$3\""),
             ZORELLE_BENCH_PLAIN, size, ZORELLE_BENCH_ASSETS, out},
            {preload, "ZORELLE_BENCH_PRESENTS=" + plainCounter});
    sleepMs(2000);
    plain = measureIdle(p, plainCounter, seconds);
    std::ifstream in(out);
    std::getline(in, renderer);
  }
  if (fadeFrames <= 0)
    bench::note(
        "idle: the click on the start button drew nothing; the figures below are of the title "
        "screen");
  bench::note(
      "idle " + size + ", " + std::to_string(seconds) + " s: game " + std::to_string(fadeFrames) +
      " frames from the click to the settled question screen, then " + std::to_string(game.frames) +
      "; plain loop " + std::to_string(plain.frames) + " frames (" + renderer + ")");
  const double ratio = game.cpu / plain.cpu;
  bench::row("2. idle CPU, settled question screen", bench::fixed(game.cpu * 100, 2) + " %",
             bench::fixed(plain.cpu * 100, 1) + " %", bench::fixed(ratio, 3),
             "< 0.05 x 30 fps loop", ratio < 0.05 && fadeFrames > 0);
  bench::row("2. idle frames presented in " + std::to_string(seconds) + " s",
             std::to_string(game.frames), std::to_string(plain.frames), "-", "0",
             game.frames == 0 && fadeFrames > 0);
  return 0;
}

double timeProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  const double t0 = bench::now();
  Child c(args, env);
  const int rc = c.wait();
  const double t = bench::now() - t0;
  if (rc != 0) throw std::runtime_error(args[0] + " exited with " + std::to_string(rc));
  return t;
}

int startup(int runs) {
  bench::TempDir tmp;
  const std::string size = std::to_string(kW) + "x" + std::to_string(kH);
  const std::vector<std::string> game{ZORELLE_BENCH_GAME,
                                      "--size",
                                      size,
                                      "--quit-after-frames",
                                      "1",
                                      "--data-dir",
                                      (tmp.path() / "data").string()};
  const std::vector<std::string> gameEnv{"SDL_AUDIODRIVER=dummy"};
  const std::vector<std::string> plain{ZORELLE_BENCH_PLAIN, "startup", size, ZORELLE_BENCH_ASSETS};
  // One of each first: files in the page cache, the game's counts stored.
  timeProcess(game, gameEnv);
  timeProcess(plain, {});
  std::vector<double> g, p;
  for (int i = 0; i < runs; ++i) {
    g.push_back(timeProcess(game, gameEnv));
    p.push_back(timeProcess(plain, {}));
  }
  const auto gs = bench::stats(g), ps = bench::stats(p);
  bench::note("start-up " + size + ": " + std::to_string(runs) +
              " runs a side, interleaved; p95 game " + bench::fixed(gs.p95 * 1000, 0) +
              " ms, plain " + bench::fixed(ps.p95 * 1000, 0) + " ms");
  const double ratio = gs.median / ps.median;
  bench::row("3. start-up to first frame, median", bench::fixed(gs.median * 1000, 0) + " ms",
             bench::fixed(ps.median * 1000, 0) + " ms", bench::fixed(ratio, 2), "<= 1.5 x plain",
             ratio <= 1.5);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_window: no DISPLAY (bench/run.sh starts an X server)\n");
    return 2;
  }
  try {
    if (what == "idle") return idle(argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
    if (what == "startup") return startup(argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_window: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: bench_window idle [seconds] | startup [runs]\n");
  return 2;
}
