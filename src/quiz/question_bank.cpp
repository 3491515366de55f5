#include "quiz/question_bank.hpp"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/small_file.hpp"

namespace zorelle {

namespace {

using nlohmann::json;

/// The first control character in UTF-8 text (C0, DEL or C1), which no font draws.
std::optional<unsigned> controlCharacter(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7F) return b;
    // U+0080 to U+009F are C2 80 to C2 9F.
    if (b == 0xC2 && i + 1 < s.size()) {
      const auto next = static_cast<unsigned char>(s[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return next;
    }
  }
  return std::nullopt;
}

/// Builds the one-line message for a broken rule.
class Checker {
 public:
  explicit Checker(std::string file) : file_(std::move(file)) {}
  [[noreturn]] void fail(const std::string& what) const { throw BankError(file_ + ": " + what); }
  [[noreturn]] void fail(int entry, const std::string& field, const std::string& what) const {
    fail("entry " + std::to_string(entry) + ": " + field + ": " + what);
  }

  const json& field(const json& e, int n, const char* name) const {
    auto it = e.find(name);
    if (it == e.end()) fail(n, name, "missing");
    return *it;
  }
  int whole(const json& e, int n, const char* name, int lo, int hi) const {
    return wholeValue(field(e, n, name), n, name, lo, hi);
  }
  int wholeValue(const json& v, int n, const std::string& name, int lo, int hi) const {
    if (!v.is_number_integer()) fail(n, name, "not a whole number");
    // Above the signed range a value would wrap round into some other number.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX) {
      fail(n, name,
           std::to_string(v.get<std::uint64_t>()) + " is outside " + std::to_string(lo) + " to " +
               std::to_string(hi));
    }
    return inRange(v.get<std::int64_t>(), n, name, lo, hi);
  }
  int inRange(std::int64_t v, int n, const std::string& name, int lo, int hi) const {
    if (v < lo || v > hi) {
      fail(n, name,
           std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    return static_cast<int>(v);
  }
  std::string text(const json& v, int n, const std::string& name) const {
    if (!v.is_string()) fail(n, name, "not a text");
    auto s = v.get<std::string>();
    if (s.empty()) fail(n, name, "empty");
    if (s.find('\n') != std::string::npos) fail(n, name, "holds a line break");
    if (auto cp = controlCharacter(s)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", *cp);
      fail(n, name, std::string("holds the control character ") + code);
    }
    return s;
  }

 private:
  std::string file_;
};

/// Where the parser is, as entries and fields: the bank's array, an entry's object, an array
/// inside it. Kept from the parser's events, so that a number the parser cannot hold can be
/// named by its entry and field.
class Place {
 public:
  bool operator()(int, json::parse_event_t event, json& parsed) {
    using E = json::parse_event_t;
    switch (event) {
      case E::object_start:
      case E::array_start:
        frames_.push_back({event == E::array_start, 0, {}});
        break;
      case E::object_end:
      case E::array_end:
        if (!frames_.empty()) frames_.pop_back();
        counted();
        break;
      case E::key:
        if (!frames_.empty()) frames_.back().key = parsed.get<std::string>();
        break;
      case E::value:
        counted();
        break;
    }
    return true;
  }

  /// "entry N: field" (or "entry N: field[K]") for the value being read; empty where it lies
  /// elsewhere.
  std::string name() const {
    if (frames_.size() < 2 || !frames_[0].array || frames_[1].array) return {};
    std::string n = "entry " + std::to_string(frames_[0].done + 1);
    if (frames_[1].key.empty()) return n;
    n += ": " + frames_[1].key;
    if (frames_.size() == 3 && frames_[2].array)
      n += "[" + std::to_string(frames_[2].done + 1) + "]";
    return frames_.size() <= 3 ? n : std::string();
  }

 private:
  struct Frame {
    bool array;
    int done;         // an array's values read whole so far
    std::string key;  // an object's key being read
  };
  void counted() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().done;
  }
  std::vector<Frame> frames_;
};

/// The number a parser's overflow message quotes.
std::string numberIn(const std::string& message) {
  const auto open = message.find('\'');
  const auto close = message.rfind('\'');
  if (open == std::string::npos || close <= open) return {};
  return message.substr(open + 1, close - open - 1);
}

/// A number cut short to be read in one line.
std::string cutShort(const std::string& n) {
  if (n.size() <= 24) return n;
  return n.substr(0, 20) + "\u2026 (" + std::to_string(n.size()) + " characters)";
}

/// Line and column (from 1) of the first place the number stands in text as a whole token.
std::string lineAndColumn(const std::string& text, const std::string& number) {
  const auto isNumberChar = [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
  };
  for (auto at = text.find(number); !number.empty() && at != std::string::npos;
       at = text.find(number, at + 1)) {
    const auto end = at + number.size();
    if ((at > 0 && isNumberChar(text[at - 1])) || (end < text.size() && isNumberChar(text[end])))
      continue;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
  }
  return {};
}

}  // namespace

QuestionBank QuestionBank::load(const std::filesystem::path& file,
                                const engine::AssetProbe& probe) {
  auto f = probe.readSmall(file, kMaxFileBytes);
  if (f.status != engine::SmallFile::Status::Read) {
    throw BankError(file.string() + ": cannot be read (" + f.why + ")");
  }
  return parse(f.bytes, file.string());
}

QuestionBank QuestionBank::parse(const std::string& text, const std::string& name) {
  const Checker c(name);
  json root;
  Place place;
  try {
    root = json::parse(text, std::ref(place));
  } catch (const json::parse_error& e) {
    c.fail(std::string("not JSON (") + e.what() + ")");
  } catch (const json::exception& e) {
    // Numbers beyond what a double holds (1e400, a 400-digit integer) are JSON all the same:
    // named by entry and field where they stand in one, else by line and column.
    const std::string number = numberIn(e.what());
    std::string where = place.name();
    if (where.empty()) where = lineAndColumn(text, number);
    c.fail((where.empty() ? "" : where + ": ") + "a number beyond range" +
           (number.empty() ? "" : " (" + cutShort(number) + ")"));
  }
  if (!root.is_array()) c.fail("not an array of questions");
  if (root.size() != kSize) {
    c.fail("holds " + std::to_string(root.size()) + " entries, not " + std::to_string(kSize));
  }
  QuestionBank bank;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    const json& e = root[i];
    if (!e.is_object()) c.fail(place, "entry", "not an object");
    QuestionEntry q;
    q.number = c.whole(e, place, "number", 1, kSize);
    if (q.number != place) {
      c.fail(place, "number",
             std::to_string(q.number) + " stands in place " + std::to_string(place));
    }
    q.prompt = c.text(c.field(e, place, "prompt"), place, "prompt");
    q.promptSize = c.whole(e, place, "promptSize", 8, 200);
    const auto& answers = c.field(e, place, "answerTexts");
    const auto& sizes = c.field(e, place, "answerSizes");
    if (!answers.is_array() || answers.size() != 4)
      c.fail(place, "answerTexts", "needs exactly 4 texts");
    if (!sizes.is_array() || sizes.size() != 4)
      c.fail(place, "answerSizes", "needs exactly 4 sizes");
    std::set<std::string> seen;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::string field = "answerTexts[" + std::to_string(k + 1) + "]";
      q.answerTexts[k] = c.text(answers[k], place, field);
      if (!seen.insert(q.answerTexts[k]).second) c.fail(place, field, "same as another answer");
      const std::string sizeField = "answerSizes[" + std::to_string(k + 1) + "]";
      q.answerSizes[k] = c.wholeValue(sizes[k], place, sizeField, 8, 200);
    }
    q.rightAnswer = c.whole(e, place, "rightAnswer", 1, 4);
    q.removedAnswer = c.whole(e, place, "removedAnswer", 1, 4);
    if (q.removedAnswer == q.rightAnswer) c.fail(place, "removedAnswer", "is the right answer");
    q.hintText = c.text(c.field(e, place, "hintText"), place, "hintText");
    q.hintOffset = c.whole(e, place, "hintOffset", -1000, 1000);
    bank.entries_.push_back(std::move(q));
  }
  return bank;
}

std::string QuestionBank::portraitFor(int n) {
  return "quillo" + std::to_string((n - 1) % 4 + 1) + ".jpg";
}

std::string QuestionBank::levelLabelFor(int n) {
  return std::to_string(n) + "/" + std::to_string(kSize);
}

}  // namespace zorelle
