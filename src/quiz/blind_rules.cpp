#include "quiz/blind_rules.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "quiz/bank_words.hpp"

namespace zorelle {

namespace {

/// Four answers may win 5 points above chance (25 %), three 7 points (33 %).
constexpr double kBoundOfFour = 0.30, kBoundOfThree = 0.40;
// Likeness scores are sums of fractions added in differing order, so equal ones may differ in
// their last bits; within this distance they count as tied.
constexpr double kSame = 1e-9;

/// The plain words that say something, as lookAlike() compares them.
std::vector<std::u32string> words(std::string_view text) {
  std::vector<std::u32string> out;
  for (auto& w : contentWords(text)) out.push_back(std::move(w.plain));
  return out;
}

/// Letter pairs of every word, its two ends marked, as a sorted multiset.
std::vector<std::u32string> pairs(const std::vector<std::u32string>& ws) {
  std::vector<std::u32string> out;
  for (const auto& w : ws) {
    // "red" gives ^r, re, ed and d$, so even a one-letter word has two pairs.
    const std::u32string marked = U"^" + w + U"$";
    for (std::size_t i = 0; i + 1 < marked.size(); ++i) out.push_back(marked.substr(i, 2));
  }
  std::sort(out.begin(), out.end());
  return out;
}

/// Features of an answer's spelling that a player may take for a sign of the real one.
bool hasAccent(std::string_view text) {
  for (char32_t c : codePoints(text))
    if (accented(c)) return true;
  return false;
}

bool hasDigit(std::string_view text) {
  for (char32_t c : codePoints(text))
    if (c >= U'0' && c <= U'9') return true;
  return false;
}

/// A capital anywhere but the first letter: a name, a title, "McQueen".
bool hasCapitalInside(std::string_view text) {
  const auto cps = codePoints(text);
  return std::any_of(cps.begin() + (cps.empty() ? 0 : 1), cps.end(), capitalLetter);
}

/// A hyphen, an apostrophe, a comma, a colon, a full stop, a quotation mark...: anything but
/// letters, digits and spaces (French keeps its marks apart with a no-break one).
bool hasPunctuation(std::string_view text) {
  const auto cps = codePoints(text);
  return std::any_of(cps.begin(), cps.end(), [](char32_t c) {
    return c != U' ' && c != 0xA0 && c != 0x202F && !letterOrDigit(plainLetter(c));
  });
}

/// The grammatical form of an answer as its spelling shows it: the small word it begins with,
/// whether its words after the first are capitalised (a name or title) or not, whether it ends
/// in a plural; digits have a rule of their own. "A red accordion" and "A tin whistle" share
/// one form; "Grapes" has another.
std::string formOf(std::string_view text) {
  const auto ws = contentWords(text);
  int capitals = 0, lower = 0;
  for (const auto& w : ws) {
    if (w.first || w.number) continue;
    if (w.capital) {
      ++capitals;
    } else if (w.plain.size() > 3) {
      ++lower;  // "for", "and", "with" stand in titles and phrases alike
    }
  }
  const std::string caps = capitals && lower ? "mixed" : capitals ? "title" : lower ? "lower" : "";
  bool plural = false;
  if (!ws.empty() && !ws.back().number) {
    const auto& last = ws.back().plain;
    plural = looksPlural(last);
  }
  return leadClass(text) + "/" + caps + "/" + (plural ? "plural" : "");
}

/// The share of a rule over one entry: 1/k if the right answer is among the k best, else 0.
double shareOf(const std::vector<int>& positions, int right,
               const std::function<double(int)>& score) {
  // Must lie below any score, and the shortest rules score with negative lengths.
  double best = -1e300;
  for (int p : positions) best = std::max(best, score(p));
  int tied = 0;
  bool rightTied = false;
  for (int p : positions) {
    if (score(p) >= best - kSame) {
      ++tied;
      rightTied = rightTied || p == right;
    }
  }
  // With lengths 12, 12, 7 and 5, the longest rule earns 0.5 if a 12 is right: the chance of a
  // random pick between the two.
  return rightTied ? 1.0 / tied : 0.0;
}

}  // namespace

double lookAlike(std::string_view a, std::string_view b) {
  const auto wa = words(a), wb = words(b);
  const std::set<std::u32string> sa(wa.begin(), wa.end()), sb(wb.begin(), wb.end());
  std::size_t common = 0;
  for (const auto& w : sa) common += sb.count(w);
  // "The Red Moon" and "Red Star" share 1 word of 3 (0.33) and 4 letter pairs out of 9 and 9 (2 ×
  // 4 / 18 = 0.44), so they score about 0.39.
  const std::size_t either = sa.size() + sb.size() - common;
  const double wordShare = either ? static_cast<double>(common) / static_cast<double>(either) : 0;
  const auto pa = pairs(wa), pb = pairs(wb);
  std::vector<std::u32string> both;
  // Needs both lists sorted, as pairs() leaves them; a repeated pair counts as often as both texts
  // hold it.
  std::set_intersection(pa.begin(), pa.end(), pb.begin(), pb.end(), std::back_inserter(both));
  const std::size_t all = pa.size() + pb.size();
  const double letterShare =
      all ? 2.0 * static_cast<double>(both.size()) / static_cast<double>(all) : 0;
  return (wordShare + letterShare) / 2;
}

std::vector<BlindRule> blindRules(const std::vector<QuestionEntry>& entries,
                                  const std::vector<AnswerKinds>& kinds) {
  using Score = std::function<double(const QuestionEntry&, int)>;
  const auto text = [](const QuestionEntry& e, int p) -> const std::string& {
    return e.answerTexts[static_cast<std::size_t>(p - 1)];
  };
  const auto length = [text](const QuestionEntry& e, int p) {
    return static_cast<double>(codePoints(text(e, p)).size());
  };
  const Score longest = length;
  const Score shortest = [length](const QuestionEntry& e, int p) { return -length(e, p); };
  const Score likeTheOthers = [text](const QuestionEntry& e, int p) {
    double sum = 0;
    for (int q = 1; q <= 4; ++q) sum += q == p ? 0 : lookAlike(text(e, p), text(e, q));
    return sum;
  };
  const Score likeTheRemoved = [text](const QuestionEntry& e, int p) {
    return lookAlike(text(e, p), text(e, e.removedAnswer));
  };
  // A feature shown by some answers but not all: the player takes one of those.
  const auto withFeature = [text](bool (*has)(std::string_view)) -> Score {
    return [text, has](const QuestionEntry& e, int p) { return has(text(e, p)) ? 1.0 : 0.0; };
  };
  // The odd one out in form: the answer whose form the most others lack.
  const Score oddForm = [text](const QuestionEntry& e, int p) {
    double others = 0;
    for (int q = 1; q <= 4; ++q) others += q != p && formOf(text(e, q)) != formOf(text(e, p));
    return others;
  };
  const bool withKinds = kinds.size() == entries.size() && !entries.empty();
  const auto kindOf = [&kinds, &entries](const QuestionEntry& e, int p) -> const std::string& {
    return kinds[static_cast<std::size_t>(&e - entries.data())][static_cast<std::size_t>(p - 1)];
  };
  const Score sameKind = [kindOf](const QuestionEntry& e, int p) {
    return kindOf(e, p) == kindOf(e, e.removedAnswer) ? 1.0 : 0.0;
  };
  const Score oddKind = [kindOf](const QuestionEntry& e, int p) {
    double others = 0;
    for (int q = 1; q <= 4; ++q) others += q != p && kindOf(e, q) != kindOf(e, p);
    return others;
  };
  struct Rule {
    const char* name;
    bool afterRemove;
    Score score;
    bool needsKinds = false;
  };
  const Rule rules[] = {{"the longest of four", false, longest},
                        {"the shortest of four", false, shortest},
                        {"the most like the other three", false, likeTheOthers},
                        {"remove, then the longest of three", true, longest},
                        {"remove, then the shortest of three", true, shortest},
                        {"remove, then the most like the removed one", true, likeTheRemoved},
                        {"the one with an accent", false, withFeature(hasAccent)},
                        {"the one with a digit", false, withFeature(hasDigit)},
                        {"the one with a capital inside", false, withFeature(hasCapitalInside)},
                        {"the one with punctuation", false, withFeature(hasPunctuation)},
                        {"the odd one out in form", false, oddForm},
                        {"the odd one out in kind", false, oddKind, true},
                        {"remove, then the same kind as the removed one", true, sameKind, true}};
  std::vector<BlindRule> out;
  for (const auto& r : rules) {
    if (r.needsKinds && !withKinds) continue;
    BlindRule b{r.name, r.afterRemove ? 3 : 4, 0, r.afterRemove ? kBoundOfThree : kBoundOfFour, {}};
    double won = 0;
    for (const auto& e : entries) {
      std::vector<int> shown;
      for (int p = 1; p <= 4; ++p)
        if (!r.afterRemove || p != e.removedAnswer) shown.push_back(p);
      const double s = shareOf(shown, e.rightAnswer, [&](int p) { return r.score(e, p); });
      won += s;
      if (s > 1.0 / static_cast<double>(shown.size()) + kSame) b.wins.push_back(e.number);
    }
    b.share = entries.empty() ? 0 : won / static_cast<double>(entries.size());
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace zorelle
