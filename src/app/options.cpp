/*
 * Reads the command line into an Options value and prints the help from a table of options. The
 * table and the parser are separate: usage() walks kOptionHelp, while parseOptions compares names
 * in its own chain of tests, so a new option has to be added to both. Parsing stops at the first
 * mistake and returns nothing, with one sentence in error. The checks here concern the form of a
 * value; whether a folder, script or language exists is not looked at.
 */
#include "app/options.hpp"

#include <charconv>

#include "app/language.hpp"

namespace zorelle {

// The order here is the order in the help. Two spellings share one entry, joined by a comma and a
// space, which usage() relies on to show them as alternatives.
const std::vector<OptionHelp> kOptionHelp = {
    {"--size", "WxH", "the screen's size in pixels, portrait, each side 16 to 16384",
     "Smaller leaves no room to draw a button; larger is beyond what a renderer's textures take. "
     "In a window, the window's size (default: the size it had when last closed, or else a 9:16 "
     "window as tall as most of the desktop); headless, 750x1334 by default."},
    {"--data-dir", "DIR", "where the lifeline counts and settings are kept",
     "The lifeline counts, the sound, contrast and speech switches, the window's place and the "
     "mail's picture (see FILES). An empty name is refused."},
    {"--headless", "", "no window and no audio; time moves only through the script's waits", ""},
    {"--script", "FILE", "with --headless: run the commands in FILE ('-' for standard input)",
     "They run after start-up, then the game exits. One command a line: down X Y, up X Y, tap X Y "
     "(touches in "
     "content units), keydown NAME, keyup NAME, key NAME (names a to z, 0 to 9, enter, space, "
     "escape, tab, shift+tab, f1 to f12), wait MS, shot FILE (a PNG of the screen), dump and "
     "state. A bad line stops the run with status 2."},
    {"--seed", "N", "seed of the game's random draws", "Default: from the time."},
    {"--trace", "", "print platform events on standard output",
     "One line per event: scenes, sounds, storage, mail, adverts, speech."},
    {"--assets", "DIR", "where the game's images, sounds, fonts and questions are",
     "Default: $ZORELLE_ASSETS, beside the program, or the installed copy."},
    {"--quit-after-frames", "N", "in a window, quit after N frames or once the screen settled",
     "For timing start-up and short runs."},
    {"--high-contrast, --no-high-contrast", "", "colours that stand out, or the standard ones",
     "Every text stands out at least 4.5:1 from what lies behind it. Remembered for later runs "
     "(in contrast.json)."},
    {"--reduced-motion", "", "stars and buttons appear in place, without flying or growing",
     "Every time the game keeps is unchanged."},
    {"--speak, --no-speak", "", "say what happens and the focused button aloud (key V)",
     "Through speech-dispatcher, which is never started for you; remembered for later runs (in "
     "speech.json). Without a server that answers, one line on standard error says so and the "
     "game plays on."},
    {"--lang", "LL", "the game's language: en, fr, or any other the assets have",
     "Default: the language of LC_ALL, LC_MESSAGES or LANG (the first one set), if the assets "
     "have it, else English. Remembered for later runs (in language.json); the lifeline counts "
     "stay as they are."},
    {"--help, -h", "", "print this help and exit", ""},
};

// Builds two parts from the same table: a synopsis wrapped at 96 columns, then one entry per
// option with its brief text starting at column 24. The longer text of each entry is not printed
// here.
std::string usage() {
  std::string out = "usage: zorelle";
  std::size_t column = out.size();
  for (const auto& o : kOptionHelp) {
    std::string names = o.names;
    if (const auto comma = names.find(", "); comma != std::string::npos)
      names.replace(comma, 2, " | ");
    const std::string item =
        " [" + names + (*o.value ? std::string(" ") + o.value : std::string()) + "]";
    // Tested before the item is added, so an item is never split. The first line begins with 14
    // characters, "usage: zorelle", and later lines are indented by the same 14 so that the
    // brackets line up. " [--size WxH]" is 13 long and brings the first line to 27.
    if (column + item.size() > 96) {
      out += "\n              ";
      column = 14;
    }
    out += item;
    column += item.size();
  }
  out += "\n";
  for (const auto& o : kOptionHelp) {
    std::string left = std::string("  ") + o.names + (*o.value ? " " : "") + o.value;
    // Strictly less than 24 keeps at least one space before the text: "  --quit-after-frames N" is
    // 23 long and gets exactly one. A longer name, such as the contrast pair, stands on its own
    // line with the text below it.
    if (left.size() < 24)
      left.resize(24, ' ');
    else
      left += "\n" + std::string(24, ' ');
    out += left + o.brief + "\n";
  }
  return out;
}

namespace {

// Accepts digits only, to the very end: the unsigned from_chars takes no sign, so "-1" and "+1"
// are refused, as is "12a". A value above 18446744073709551615 is an error rather than wrapping
// round.
bool parseNumber(const std::string& s, std::uint64_t& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  std::uint64_t a = 0, b = 0;
  // "750x1334" splits at the first 'x' into 750 and 1334. In "1x2x3" the second part is "2x3",
  // which parseNumber refuses because of what follows the 2.
  if (x == std::string::npos || !parseNumber(s.substr(0, x), a) ||
      !parseNumber(s.substr(x + 1), b)) {
    return false;
  }
  // The range is checked while the numbers are still 64 bits wide; cast to int first, 4294967312
  // could come out as 16 and pass. The caller's width and height are written only once both sides
  // are good.
  if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

// Goes through the arguments from left to right, so where an option is repeated or contradicted
// the last one wins: "--speak --no-speak" ends with speech off. Asking for help doesn't end the
// loop, and a mistake after it is still reported.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't read
    // it as an option: "--script --trace" names a script called "--trace". An option at the very
    // end has nothing to take and fails.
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
      // The upper bound also keeps the number well within an int for the cast below.
      if (!parseNumber(v, n) || n > 1000000) {
        error = "--quit-after-frames takes a whole number";
        return std::nullopt;
      }
      o.quitAfterFrames = static_cast<int>(n);
    } else if (a == "--lang") {
      if (!value(v)) return std::nullopt;
      // Only the form is checked here, so "xx" passes; chooseLanguage is what refuses a language
      // the assets lack.
      if (!isLanguageCode(v)) {
        error = "--lang takes a language's two or three lower-case letters, such as fr or en";
        return std::nullopt;
      }
      o.language = v;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n)) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
      o.seed = n;
    } else {
      // Anything left over ends here, including a bare word and the joined form "--seed=5", since
      // names are compared whole.
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace zorelle
