// trace_check: checks what the game printed in headless runs against an expectations file.
//
//   trace_check EXPECTATIONS OUTPUT...
//
// The outputs are read one after another as one list of lines; each file starts with a line
// "file: NAME" (NAME without its folder), so that expectations can tell the runs, and any
// box files passed along, apart.
//
// One expectation a line; blank lines and lines starting with '#' are ignored. TEXT is
// the rest of the line, compared whole; REGEX is an ECMAScript regular expression that must
// match a whole line. The ordered ones share a cursor that starts at the first line.
//
//   then TEXT        the first line at or after the cursor equal to TEXT; the cursor moves past it
//   then~ REGEX      the same for the first line the expression matches
//   next TEXT        the line at the cursor must be TEXT; the cursor moves past it
//   next~ REGEX      the same with an expression
//   state JSON       the first "state: " line at or after the cursor must hold these fields
//   dump             the first dump at or after the cursor (a run of "dump: " lines, so two
//                    dumps back to back read as one) becomes the one that "object" and
//                    "objects" look at; the cursor moves past it
//   object JSON      some object of that dump holds every field given
//   objects N JSON   exactly N objects of that dump hold every field given
//   count N TEXT     TEXT occurs exactly N times in all the output
//   count~ N REGEX   exactly N lines match
//   never TEXT       TEXT occurs nowhere (count 0)
//   never~ REGEX     no line matches
//
// In JSON field sets, null stands for "this field is absent" (no dump or state field is null
// by itself except a state's level before question 1, which is matched with then~ or next~).
//
// Exit status: 0 when every expectation holds, 1 when some do not (each one is named with its
// line in the expectations file and what was found instead), 2 for a bad command line,
// unreadable file or malformed expectation.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

struct Expectation {
  int line;          // in the expectations file
  std::string raw;   // the whole line, for messages
  std::string verb;  // then, then~, next, ...
  long long n = 0;   // for count and objects
  std::string arg;   // TEXT, REGEX or JSON
  std::optional<std::regex> re;
  json fields;
};

[[noreturn]] void die(const std::string& what) {
  std::cerr << "trace_check: " << what << '\n';
  std::exit(2);
}

bool readLines(const std::filesystem::path& p, std::vector<std::string>& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(std::move(l));
  }
  return true;
}

// Splits "WORD rest" into WORD and rest (rest keeps its inner spacing).
std::pair<std::string, std::string> word(const std::string& s) {
  const auto sp = s.find(' ');
  if (sp == std::string::npos) return {s, {}};
  return {s.substr(0, sp), s.substr(sp + 1)};
}

Expectation parse(int lineNo, const std::string& raw, const std::string& file) {
  Expectation e;
  e.line = lineNo;
  e.raw = raw;
  auto [verb, rest] = word(raw);
  e.verb = verb;
  const auto bad = [&](const std::string& why) -> Expectation {
    die(file + ":" + std::to_string(lineNo) + ": " + why + ": " + raw);
  };
  const bool counted = verb == "count" || verb == "count~" || verb == "objects";
  if (counted) {
    auto [num, tail] = word(rest);
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), e.n);
    if (ec != std::errc() || p != num.data() + num.size() || e.n < 0)
      return bad("expected a count");
    rest = tail;
  }
  e.arg = rest;
  const bool regex = !verb.empty() && verb.back() == '~';
  const bool fields = verb == "state" || verb == "object" || verb == "objects";
  static const std::vector<std::string> known = {"then",  "then~",  "next",   "next~",
                                                 "state", "dump",   "object", "objects",
                                                 "count", "count~", "never",  "never~"};
  if (std::find(known.begin(), known.end(), verb) == known.end()) return bad("unknown expectation");
  if (verb == "dump") {
    if (!rest.empty()) return bad("dump takes nothing");
    return e;
  }
  if (rest.empty()) return bad("missing text");
  if (regex) {
    try {
      e.re.emplace(rest, std::regex::ECMAScript);
    } catch (const std::regex_error& err) {
      return bad(std::string("bad regular expression (") + err.what() + ")");
    }
  }
  if (fields) {
    e.fields = json::parse(rest, nullptr, false);
    if (!e.fields.is_object()) return bad("expected a JSON object of fields");
  }
  return e;
}

bool lineMatches(const Expectation& e, const std::string& l) {
  return e.re ? std::regex_match(l, *e.re) : l == e.arg;
}

// Whether object o holds every given field (null: the field is absent).
bool holds(const json& o, const json& fields) {
  if (!o.is_object()) return false;
  for (const auto& [k, v] : fields.items()) {
    const bool has = o.contains(k);
    if (v.is_null() ? has : !has || o.at(k) != v) return false;
  }
  return true;
}

std::string shorten(const std::string& s, std::size_t n = 160) {
  return s.size() <= n ? s : s.substr(0, n) + "...";
}

class Checker {
 public:
  Checker(std::vector<std::string> lines, std::vector<std::string> origins, std::string expectFile)
      : lines_(std::move(lines)), origins_(std::move(origins)), file_(std::move(expectFile)) {}

  void run(const std::vector<Expectation>& all) {
    for (const auto& e : all) {
      ++checked_;
      if (e.verb == "count" || e.verb == "count~" || e.verb == "never" || e.verb == "never~") {
        global(e);
      } else if (orderedOk_) {
        ordered(e);
      } else {
        ++skipped_;
      }
    }
  }

  int failures() const { return failures_; }
  int checked() const { return checked_; }
  int skipped() const { return skipped_; }

 private:
  std::string where(std::size_t i) const {
    if (i >= lines_.size()) return "the end of the output";
    return origins_[i] + " (" + shorten(lines_[i]) + ")";
  }

  void fail(const Expectation& e, const std::string& what) {
    ++failures_;
    std::cerr << file_ << ":" << e.line << ": FAILED: " << e.raw << "\n    " << what << '\n';
  }

  void global(const Expectation& e) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (lineMatches(e, lines_[i])) at.push_back(i);
    }
    const auto want = static_cast<std::size_t>(e.n);  // 0 for never
    if (at.size() == want) return;
    std::ostringstream m;
    m << "wanted " << want << " matching line(s), found " << at.size();
    for (std::size_t k = 0; k < at.size() && k < 5; ++k) m << (k ? ", " : ": at ") << where(at[k]);
    if (at.size() > 5) m << ", ...";
    fail(e, m.str());
  }

  void ordered(const Expectation& e) {
    const std::size_t from = cursor_;
    if (e.verb == "then" || e.verb == "then~") {
      for (std::size_t i = cursor_; i < lines_.size(); ++i) {
        if (lineMatches(e, lines_[i])) {
          cursor_ = i + 1;
          return;
        }
      }
      return lost(e, "no such line from " + where(from) + " on");
    }
    if (e.verb == "next" || e.verb == "next~") {
      if (cursor_ < lines_.size() && lineMatches(e, lines_[cursor_])) {
        ++cursor_;
        return;
      }
      return lost(e, "found " + where(cursor_) + " instead");
    }
    if (e.verb == "state") {
      for (std::size_t i = cursor_; i < lines_.size(); ++i) {
        if (lines_[i].rfind("state: ", 0) != 0) continue;
        cursor_ = i + 1;
        if (holds(json::parse(lines_[i].substr(7), nullptr, false), e.fields)) return;
        return lost(e, "the next state line is " + where(i));
      }
      return lost(e, "no state line from " + where(from) + " on");
    }
    if (e.verb == "dump") {
      dump_.clear();
      std::size_t i = cursor_;
      while (i < lines_.size() && lines_[i].rfind("dump: ", 0) != 0) ++i;
      if (i == lines_.size()) return lost(e, "no dump from " + where(from) + " on");
      dumpAt_ = i;
      for (; i < lines_.size() && lines_[i].rfind("dump: ", 0) == 0; ++i) {
        dump_.push_back(json::parse(lines_[i].substr(6), nullptr, false));
      }
      cursor_ = i;
      return;
    }
    // object, objects
    if (!dumpAt_) return lost(e, "no dump was chosen before this line");
    std::size_t n = 0;
    for (const auto& o : dump_) n += holds(o, e.fields) ? 1 : 0;
    if (e.verb == "object" ? n >= 1 : n == static_cast<std::size_t>(e.n)) return;
    std::ostringstream m;
    m << n << " object(s) of the dump at " << where(*dumpAt_) << " hold these fields; its objects:";
    for (const auto& o : dump_) {
      m << "\n      " << (o.is_object() ? shorten(o.dump(), 200) : std::string("(not JSON)"));
    }
    fail(e, m.str());
  }

  // A failed ordered expectation: the cursor is lost, so the ordered ones after it are skipped.
  void lost(const Expectation& e, const std::string& what) {
    fail(e, what);
    orderedOk_ = false;
  }

  std::vector<std::string> lines_;
  std::vector<std::string> origins_;  // "FILE:LINE" of each line, for messages
  std::string file_;
  std::size_t cursor_ = 0;
  std::vector<json> dump_;
  std::optional<std::size_t> dumpAt_;
  bool orderedOk_ = true;
  int failures_ = 0, checked_ = 0, skipped_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: trace_check EXPECTATIONS OUTPUT...\n";
    return 2;
  }
  const std::string expectFile = argv[1];
  std::vector<std::string> expectLines;
  if (!readLines(expectFile, expectLines)) die("cannot read " + expectFile);
  std::vector<Expectation> all;
  for (std::size_t i = 0; i < expectLines.size(); ++i) {
    const auto& l = expectLines[i];
    if (l.find_first_not_of(" \t") == std::string::npos || l[0] == '#') continue;
    all.push_back(parse(static_cast<int>(i + 1), l, expectFile));
  }
  if (all.empty()) die(expectFile + " holds no expectation");

  std::vector<std::string> lines, origins;
  for (int a = 2; a < argc; ++a) {
    const std::filesystem::path p = argv[a];
    const std::string name = p.filename().string();
    lines.push_back("file: " + name);
    origins.push_back(name + " (its start)");
    std::vector<std::string> more;
    if (!readLines(p, more)) die("cannot read " + p.string());
    for (std::size_t i = 0; i < more.size(); ++i) {
      lines.push_back(std::move(more[i]));
      origins.push_back(name + ":" + std::to_string(i + 1));
    }
  }

  Checker c(std::move(lines), std::move(origins), expectFile);
  c.run(all);
  if (c.failures()) {
    std::cerr << "trace_check: " << c.failures() << " of " << c.checked() << " expectations failed";
    if (c.skipped())
      std::cerr << " (" << c.skipped() << " ordered ones after the first miss not checked)";
    std::cerr << '\n';
    return 1;
  }
  std::cout << "trace_check: all " << c.checked() << " expectations hold\n";
  return 0;
}
