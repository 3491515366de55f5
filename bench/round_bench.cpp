// Whole rounds of fifty questions on the headless game.
//
//   bench_round decodes [WxH]             image decodes per file over a round, a frame on each
//   screen bench_round memory [rounds] [WxH]     VmRSS after one round and after many (default
//   1000) bench_round speed [repeats]           wall time of a round without drawing (default 5)
//
// Each prints table rows; run each in its own process so one does not warm the next.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common.hpp"
#include "engine/access/presenter.hpp"

namespace {

std::pair<int, int> size(int argc, char** argv, int at, std::pair<int, int> fallback) {
  if (argc <= at) return fallback;
  int w = 0, h = 0;
  if (std::sscanf(argv[at], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return fallback;
  return {w, h};
}

std::string sizeName(std::pair<int, int> s) {
  return std::to_string(s.first) + "x" + std::to_string(s.second);
}

int decodes(std::pair<int, int> px) {
  bench::TempDir data;
  zorelle::HeadlessGame g(bench::options(px.first, px.second, data.path()));
  int frames = 0;
  const auto frame = [&] {
    g.render();
    ++frames;
  };
  frame();  // the title screen
  bench::playRound(g, frame);
  frame();  // question 1 again, after the round
  const auto& counts = g.offscreen()->painter()->decodes();
  int worst = 0, total = 0;
  std::string over;
  for (const auto& [file, n] : counts) {
    worst = std::max(worst, n);
    total += n;
    if (n > 1) over += " " + file + "=" + std::to_string(n);
  }
  std::string list;
  for (const auto& [file, n] : counts) list += " " + file + ":" + std::to_string(n);
  bench::note("decodes over a round at " + sizeName(px) + ", " + std::to_string(frames) +
              " frames:" + list);
  bench::row("4. decodes per image file, most", std::to_string(worst), "1", bench::fixed(worst, 2),
             "<= 1 per file", worst <= 1);
  bench::row("4. image files decoded / decodes",
             std::to_string(counts.size()) + " / " + std::to_string(total), "-", "-",
             over.empty() ? "none above 1" : "above 1:" + over, over.empty());
  // The same round, pictures scaled to the sizes they are drawn at: each size once.
  const auto* painter = g.offscreen()->painter();
  int most = 0, copies = 0;
  for (const auto& [size, n] : painter->scalings()) {
    most = std::max(most, n);
    copies += n;
  }
  bench::note("scalings over the same round: " + std::to_string(painter->scalings().size()) +
              " picture sizes, " + std::to_string(copies) + " copies made, " +
              bench::fixed(static_cast<double>(painter->sizedPixels()) / 1e6, 2) +
              " Mpixels held at the end");
  bench::row("4. scalings per picture and size, most", std::to_string(most), "1",
             bench::fixed(most, 2), "<= 1 per size", most <= 1);
  return 0;
}

int memory(int rounds, std::pair<int, int> px) {
  // Every tenth round draws a frame on each screen, so that the drawing caches take part, and
  // 1000 rounds still fit in a minute; the others play on without drawing.
  constexpr int kFramedEvery = 10;
  bench::TempDir data;
  zorelle::HeadlessGame g(bench::options(px.first, px.second, data.path()));
  const auto frame = [&] { g.render(); };
  const double t0 = bench::now();
  bench::playRound(g, frame);
  const long first = bench::vmRssKib();
  const auto sizes = [&] { return g.offscreen()->painter()->scalings().size(); };
  const std::size_t firstSizes = sizes();
  long tenth = first;
  for (int r = 1; r < rounds; ++r) {
    if (r % kFramedEvery == 0 || r == rounds - 1) {
      bench::playRound(g, frame);
    } else {
      bench::playRound(g);
    }
    if (r == rounds / 10) tenth = bench::vmRssKib();
  }
  const long last = bench::vmRssKib();
  bench::note("memory: pictures scaled to " + std::to_string(firstSizes) +
              " sizes in the first round, " + std::to_string(sizes()) + " by the last (" +
              bench::fixed(static_cast<double>(g.offscreen()->painter()->sizedPixels()) / 1e6, 2) +
              " Mpixels held); VmRSS after round " + std::to_string(rounds / 10) + " " +
              bench::fixed(tenth / 1024.0, 1) + " MiB");
  const double ratio = static_cast<double>(last) / static_cast<double>(first);
  bench::note("memory at " + sizeName(px) + ": " + std::to_string(rounds) + " rounds in " +
              bench::fixed(bench::now() - t0, 1) +
              " s, a frame on each screen in the first, every " + std::to_string(kFramedEvery) +
              "th and the last; " + bench::fixed((last - first) * 1024.0 / (rounds - 1), 0) +
              " bytes a round after the first");
  bench::row("5. VmRSS after " + std::to_string(rounds) + " rounds / after 1",
             bench::fixed(last / 1024.0, 1) + " MiB", bench::fixed(first / 1024.0, 1) + " MiB",
             bench::fixed(ratio, 3), "<= 1.05", ratio <= 1.05);
  return 0;
}

/// Stands for a presenter that shows where everything is (the web page's elements over its
/// canvas): the tree is collected with every rectangle, each text measured, on every step.
struct ReadsEveryPlace : engine::AccessPresenter {
  void show(const engine::AccessTree&) override {}
  void say(std::string_view) override {}
  void focused(const engine::AccessNode&, bool) override {}
};

int speed(int repeats) {
  std::vector<double> rounds, placed, starts;
  ReadsEveryPlace reader;
  for (int i = 0; i < repeats; ++i) {
    // Taken in turns, so that the machine's load falls on both alike.
    for (const bool reading : {false, true}) {
      bench::TempDir data;
      auto o = bench::options(750, 1334, data.path());
      if (reading) o.access = &reader;
      const double t0 = bench::now();
      zorelle::HeadlessGame g(o);
      const double t1 = bench::now();
      bench::playRound(g);
      (reading ? placed : rounds).push_back(bench::now() - t1);
      if (!reading) starts.push_back(t1 - t0);
    }
  }
  const auto r = bench::stats(rounds), p = bench::stats(placed), s = bench::stats(starts);
  const double gameSeconds = static_cast<double>(bench::roundMillis(true)) / 1000;
  bench::note("speed: a round is " + bench::fixed(gameSeconds, 1) + " s of game time, played " +
              bench::fixed(gameSeconds / r.median, 0) + " times faster than real time; median of " +
              std::to_string(repeats) +
              " rounds; the headless game's start-up (bank, fonts, title) " +
              bench::fixed(s.median * 1000, 1) + " ms more");
  bench::note(
      "speed: the floor of the second row is the same round with a presenter that reads every "
      "place of the access tree on every step (as the web page's does), so every text is "
      "measured; the desktop's presenter only speaks, and texts are measured only when the tree "
      "is asked for");
  bench::row("6. headless round, no drawing", bench::fixed(r.median * 1000, 1) + " ms",
             "1000 ms (goal)", bench::fixed(r.median, 3), "< 1 s", r.median < 1.0);
  bench::row("6. the same, vs every place read", bench::fixed(r.median * 1000, 1) + " ms",
             bench::fixed(p.median * 1000, 1) + " ms", bench::fixed(r.median / p.median, 2),
             "<= 16 ms", r.median <= 0.016);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  try {
    if (what == "decodes") return decodes(size(argc, argv, 2, {750, 1334}));
    if (what == "memory") {
      return memory(argc > 2 ? std::max(2, std::atoi(argv[2])) : 1000,
                    size(argc, argv, 3, {750, 1334}));
    }
    if (what == "speed") return speed(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_round: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: bench_round decodes [WxH] | memory [rounds] [WxH] | speed [repeats]\n");
  return 2;
}
