/*
 * Scores ways of guessing an answer from its looks alone against the bank's right answers.
 * blindRules gives each rule a scoring function; shareOf takes the best-scored answers of an entry
 * and splits the win between ties, and the mean over the entries is set beside the rule's bound.
 * The likeness rules score with lookAlike, which compares whole words and letter pairs after case
 * and accents are dropped.
 */
#include "quiz/blind_rules.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "quiz/bank_content.hpp"

namespace zorelle {

namespace {

/// Four answers may win 5 points above chance (25 %), three 7 points (33 %).
constexpr double kBoundOfFour = 0.30, kBoundOfThree = 0.40;
// Likeness scores are sums of fractions added in differing order, so equal ones may differ in
// their last bits; within this distance they count as tied.
constexpr double kSame = 1e-9;

/// Lower case without accents, for the Latin letters the bank uses.
char32_t plain(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
  if (c < 0xE0 || c > 0xFF) return c;
  static const char32_t kBase[] = U"aaaaaaaceeeeiiiidnooooo/ouuuuyty";
  // É (0xC9) becomes é (0xE9) above, then kBase[9], which is e. The division sign maps to a slash,
  // so it parts words.
  return kBase[c - 0xE0];
}

/// After plain(): ASCII letters and digits, and the letters beyond Latin-1's accented ones;
/// the curly quotes, dashes and other punctuation of U+2000 on part words.
bool isLetter(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
  if (c < 0x100) return c >= 0xDF && c != 0xF7;
  return c < 0x2000 || c > 0x2BFF;
}

/// The words that say something: "A", "The", "of"… stand in too many answers to count.
std::vector<std::u32string> words(std::string_view text) {
  // "s" is here because an apostrophe parts words: "Moon’s" gives "moon" and "s".
  static const std::set<std::u32string> kPassedOver = {U"a",  U"an", U"the", U"la", U"le", U"les",
                                                       U"de", U"in", U"on",  U"at", U"of", U"s"};
  std::vector<std::u32string> out;
  std::u32string w;
  // The added space ends the last word, which would otherwise be left in w.
  for (char32_t c : codePoints(text) + U' ') {
    c = plain(c);
    if (isLetter(c)) {
      w.push_back(c);
    } else if (!w.empty()) {
      if (!kPassedOver.count(w)) out.push_back(w);
      w.clear();
    }
  }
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

std::vector<BlindRule> blindRules(const std::vector<QuestionEntry>& entries) {
  using Score = std::function<double(const QuestionEntry&, int)>;
  const auto text = [](const QuestionEntry& e, int p) -> const std::string& {
    return e.answerTexts[static_cast<std::size_t>(p - 1)];
  };
  const auto length = [text](const QuestionEntry& e, int p) {
    return static_cast<double>(codePoints(text(e, p)).size());
  };
  const Score longest = length;
  // Negated, so that shareOf's highest score picks the shortest.
  const Score shortest = [length](const QuestionEntry& e, int p) { return -length(e, p); };
  const Score likeTheOthers = [text](const QuestionEntry& e, int p) {
    double sum = 0;
    for (int q = 1; q <= 4; ++q) sum += q == p ? 0 : lookAlike(text(e, p), text(e, q));
    return sum;
  };
  const Score likeTheRemoved = [text](const QuestionEntry& e, int p) {
    return lookAlike(text(e, p), text(e, e.removedAnswer));
  };
  struct Rule {
    const char* name;
    bool afterRemove;
    Score score;
  };
  const Rule rules[] = {{"the longest of four", false, longest},
                        {"the shortest of four", false, shortest},
                        {"the most like the other three", false, likeTheOthers},
                        {"remove, then the longest of three", true, longest},
                        {"remove, then the shortest of three", true, shortest},
                        {"remove, then the most like the removed one", true, likeTheRemoved}};
  std::vector<BlindRule> out;
  for (const auto& r : rules) {
    BlindRule b{r.name, r.afterRemove ? 3 : 4, 0, r.afterRemove ? kBoundOfThree : kBoundOfFour, {}};
    double won = 0;
    for (const auto& e : entries) {
      std::vector<int> shown;
      // QuestionBank::parse refuses an entry whose removed answer is the right one, so the right
      // answer stays among the three.
      for (int p = 1; p <= 4; ++p)
        if (!r.afterRemove || p != e.removedAnswer) shown.push_back(p);
      const double s = shareOf(shown, e.rightAnswer, [&](int p) { return r.score(e, p); });
      won += s;
      // Ties are listed whole but counted in part: 15 sole wins and 2 two-way ties in 50 entries
      // list 17 numbers, for a share of 16 / 50 = 0.32.
      if (s > 0) b.wins.push_back(e.number);
    }
    b.share = entries.empty() ? 0 : won / static_cast<double>(entries.size());
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace zorelle
