/*
 * Turns the text of a headless script into a list of commands and plays that list on a
 * HeadlessGame. loadScript picks the named file or standard input, reads it up to a byte limit and
 * hands the text to parseScript, which checks every line and makes one command of each line that
 * holds words. A bad line yields no list at all, so a mistake near the end shows up before there
 * is anything to run. runScript then walks the list in order, and the line number kept in each
 * command lets a late failure name its place.
 */
#include "app/desktop/script.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/desktop/headless_game.hpp"
#include "engine/core/time.hpp"
#include "engine/input/keys.hpp"
#include "quiz/lifeline_kinds.hpp"

namespace zorelle {

namespace {

/// What a script gave, safe to print on a terminal: control characters (C0, DEL and C1) as
/// escapes, so that a line cannot retitle, clear or otherwise drive the player's terminal.
std::string printable(std::string_view text) {
  std::string out;
  // Room for the longest escape: a backslash, a letter and four digits, then the terminating null,
  // seven bytes in all.
  char hex[8];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // After the last byte this is 0, which lies outside the range tested below, so a final 0xc2 is
    // copied as it is.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x20 || c == 0x7f) {
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
      std::snprintf(hex, sizeof hex, "\\u%04x", next);
      out += hex;
      // The second byte is already part of the escape; without this step it would be printed
      // again, raw.
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool toNumber(const std::string& s, double& out) {
  // from_chars ignores the locale and stops at the first character it can't use, so the end must
  // be checked too: "12px" stops at 'p' and is refused. It also accepts "inf" and "nan", which
  // isfinite turns away.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool toWhole(const std::string& s, long long& out) {
  // A number too big for long long comes back as an error rather than wrapping, and "1.5" fails
  // because ".5" is left over. Negative values pass, so the caller checks the range.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

/// The whole stream, or nothing (with the reason) once it passes the limit or fails to read.
std::optional<std::string> readLimited(std::istream& in, std::string& reason) {
  std::string text;
  char buf[64 * 1024];
  while (in) {
    in.read(buf, sizeof buf);
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    // Tested after each block, so an endless input is dropped at most one 64 KiB block past the
    // limit.
    if (text.size() > kScriptLimit) {
      reason = "longer than " + std::to_string(kScriptLimit >> 20) + " MiB";
      return std::nullopt;
    }
  }
  // Reaching the end sets eofbit and failbit but not badbit, so only a real read error lands here.
  // errno tells why only if the caller cleared it before reading.
  if (in.bad()) {
    reason = errno ? std::strerror(errno) : "read error";
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> loadScript(const std::string& name, std::istream& stdin_,
                                                     std::string& error) {
  const auto cannot = [&](const std::string& why) {
    error = "zorelle: cannot read script " + (name.empty() ? "''" : printable(name)) + ": " + why;
    return std::nullopt;
  };
  if (name.empty()) return cannot("no file name");
  std::ifstream file;
  std::istream* in = &stdin_;
  if (name != "-") {
    std::error_code ec;
    // A folder can open without error on some systems and fail only when read, so it is named
    // here. If the check itself fails, the result is false and the open below gives the reason.
    if (std::filesystem::is_directory(name, ec)) return cannot("it is a folder");
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    file.open(name, std::ios::binary);
    if (!file) return cannot(errno ? std::strerror(errno) : "cannot open");
    in = &file;
  }
  std::string reason;
  // Cleared again because readLimited takes its reason from errno.
  errno = 0;
  const auto text = readLimited(*in, reason);
  if (!text) return cannot(reason);
  std::istringstream lines(*text);
  return parseScript(lines, error);
}

std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in, std::string& error) {
  std::vector<ScriptCommand> out;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    // A '#' starts a comment anywhere in the line, even inside a word: "shot a#b.png" would write
    // to "a".
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    // Words are split at white space with no quoting, so a file name holding a space counts as two
    // words and the line is refused.
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& what) {
      error = "script:" + std::to_string(line) + ": " + printable(what);
      return std::nullopt;
    };
    ScriptCommand c{};
    c.line = line;
    const std::string& cmd = w[0];
    if (cmd == "down" || cmd == "up" || cmd == "tap") {
      c.kind = cmd == "down" ? ScriptCommand::Kind::Down
               : cmd == "up" ? ScriptCommand::Kind::Up
                             : ScriptCommand::Kind::Tap;
      if (w.size() != 3) return fail(cmd + " takes X Y");
      if (!toNumber(w[1], c.x) || !toNumber(w[2], c.y))
        return fail(cmd + ": X and Y must be numbers");
    } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
      c.kind = cmd == "key"       ? ScriptCommand::Kind::Key
               : cmd == "keydown" ? ScriptCommand::Kind::KeyDown
                                  : ScriptCommand::Kind::KeyUp;
      if (w.size() != 2) return fail(cmd + " takes NAME");
      if (!engine::isKeyName(w[1])) return fail(cmd + ": unknown key '" + w[1] + "'");
      c.key = w[1];
    } else if (cmd == "wait") {
      c.kind = ScriptCommand::Kind::Wait;
      if (w.size() != 2) return fail("wait takes MS");
      // The upper bound covers one wait only; several waits can still add up past the clock's end,
      // which runScript reports when it gets there.
      if (!toWhole(w[1], c.ms) || c.ms < 0 || c.ms > engine::kClockMax)
        return fail("wait: MS must be a whole number from 0 to " +
                    std::to_string(engine::kClockMax));
    } else if (cmd == "shot") {
      c.kind = ScriptCommand::Kind::Shot;
      if (w.size() != 2) return fail("shot takes FILE");
      c.file = w[1];
    } else if (cmd == "dump" || cmd == "state") {
      c.kind = cmd == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::State;
      if (w.size() != 1) return fail(cmd + " takes nothing");
    } else {
      return fail("unknown command '" + cmd + "'");
    }
    out.push_back(std::move(c));
  }
  return out;
}

bool runScript(HeadlessGame& game, const std::vector<ScriptCommand>& commands, std::ostream& out,
               std::string& error) {
  for (const auto& c : commands) {
    switch (c.kind) {
      case ScriptCommand::Kind::Down:
        game.down(c.x, c.y);
        break;
      case ScriptCommand::Kind::Up:
        game.up(c.x, c.y);
        break;
      case ScriptCommand::Kind::Tap:
        game.tap(c.x, c.y);
        break;
      case ScriptCommand::Kind::Key:
        game.key(c.key);
        break;
      case ScriptCommand::Kind::KeyDown:
        game.keyDown(c.key);
        break;
      case ScriptCommand::Kind::KeyUp:
        game.keyUp(c.key);
        break;
      case ScriptCommand::Kind::Wait:
        if (!game.wait(c.ms)) {
          error = "script:" + std::to_string(c.line) + ": wait: the clock cannot pass " +
                  std::to_string(engine::kClockMax) + " ms";
          return false;
        }
        break;
      case ScriptCommand::Kind::Shot:
        if (std::string why; !game.shot(c.file, why)) {
          error = "script:" + std::to_string(c.line) + ": cannot write " + printable(c.file) +
                  ": " + why;
          return false;
        }
        break;
      case ScriptCommand::Kind::Dump:
        for (const auto& l : game.dump()) out << "dump: " << l << '\n';
        break;
      case ScriptCommand::Kind::State: {
        auto& g = game.game();
        const auto& s = g.state();
        // The ordered type prints the keys in the order they are set here, not sorted by name.
        nlohmann::ordered_json j;
        j["scene"] = g.director.current();
        j["level"] = s.level ? nlohmann::json(*s.level) : nlohmann::json(nullptr);
        // Each kind carries a label and a pointer to its counter in the state, so a kind added to
        // the table appears here by itself.
        for (const auto& k : kLifelineKinds) j[k.label] = s.*k.count;
        j["time"] = game.rt().scheduler.now();
        out << "state: " << j.dump() << '\n';
        break;
      }
    }
    // Checked after every command, so the one that quits is carried out in full and the rest are
    // dropped; the run still counts as a success.
    if (game.rt().quitRequested()) break;
  }
  out << std::flush;
  return true;
}

}  // namespace zorelle
