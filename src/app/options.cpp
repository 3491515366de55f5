#include "app/options.hpp"

#include <charconv>

namespace zorelle {

const char* const kUsage =
    "usage: zorelle [--size WxH] [--data-dir DIR] [--headless] [--script FILE] [--seed N] "
    "[--trace]\n"
    "               [--assets DIR]\n"
    "  --size WxH     the screen's size in pixels, portrait, each side 16 to 16384 (headless\n"
    "                 default 750x1334)\n"
    "  --data-dir DIR where the lifeline counts are kept\n"
    "  --headless     no window and no audio; time moves only through the script's waits\n"
    "  --script FILE  with --headless: run the commands in FILE ('-' for standard input) after\n"
    "                 start-up, then exit\n"
    "  --seed N       seed of the game's random draws\n"
    "  --trace        print platform events on standard output\n"
    "  --assets DIR   where the game's images, sounds and questions are\n"
    "  --quit-after-frames N  in a window, quit after N frames or once the screen has settled\n"
    "  --high-contrast, --no-high-contrast  colours that stand out, or the standard ones\n"
    "                 (remembered)\n"
    "  --reduced-motion  stars and buttons appear in place, without flying or growing\n"
    "  --speak, --no-speak  say what happens and the focused button aloud (remembered; key V)\n";

namespace {

bool parseNumber(const std::string& s, std::uint64_t& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  std::uint64_t a = 0, b = 0;
  if (x == std::string::npos || !parseNumber(s.substr(0, x), a) ||
      !parseNumber(s.substr(x + 1), b)) {
    return false;
  }
  if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--high-contrast" || a == "--no-high-contrast") {
      o.highContrast = a == "--high-contrast";
    } else if (a == "--reduced-motion") {
      o.reducedMotion = true;
    } else if (a == "--speak" || a == "--no-speak") {
      o.speak = a == "--speak";
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.width, o.height)) {
        // Below 16 pixels no button can be drawn or hit; above 16384 no renderer takes the
        // screen as one texture.
        error =
            "--size takes WIDTHxHEIGHT in pixels, each from 16 (room for a button) to 16384 (the "
            "largest screen a renderer draws), such as 750x1334";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      if (o.dataDir.empty()) {
        // An empty name is no folder; taking it as "not given" would put the boxes elsewhere.
        error = "--data-dir takes a folder's name, not an empty one";
        return std::nullopt;
      }
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--assets") {
      if (!value(o.assets)) return std::nullopt;
    } else if (a == "--quit-after-frames") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n > 1000000) {
        error = "--quit-after-frames takes a whole number";
        return std::nullopt;
      }
      o.quitAfterFrames = static_cast<int>(n);
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n)) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
      o.seed = n;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace zorelle
