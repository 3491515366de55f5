#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/question_bank.hpp"

namespace zorelle {

/// A way to pick an answer without knowing anything about Zorelle, scored over the bank: how
/// often it lands on the right answer, ties shared (a pick between k equal answers wins 1/k).
struct BlindRule {
  std::string name;       ///< what the player does, e.g. "remove, then the longest of three"
  int answersSeen = 4;    ///< 4 before the remove lifeline, 3 after it
  double share = 0;       ///< of the entries won, 0 to 1
  double bound = 0;       ///< the most it may win: chance plus a little
  std::vector<int> wins;  ///< the entries where it does better than chance, wholly or in a tie
  bool kept() const { return share <= bound + 1e-9; }
};

/// How alike two answers look to a reader, 0 to 1: half the share of their words in common
/// (folded, accents dropped, articles passed over), half the overlap of their letter pairs.
double lookAlike(std::string_view a, std::string_view b);

/// What kind of thing each of an entry's four answers is, by position ("a racing dog"), as the
/// bank's notes record it.
using AnswerKinds = std::array<std::string, 4>;

/// The blind rules over these entries: the longest, the shortest and the most alike of the four;
/// after the remove lifeline the longest and the shortest of the three left, and the one that
/// looks most like the answer taken away; the one of the four with an accent, a digit, a
/// capital inside or punctuation where the others lack it, and the odd one out in form; and,
/// given every entry's kinds, the odd one out in kind and, after remove, the one of the same
/// kind as the answer taken away.
/// Lengths count characters.
std::vector<BlindRule> blindRules(const std::vector<QuestionEntry>& entries,
                                  const std::vector<AnswerKinds>& kinds = {});

}  // namespace zorelle
