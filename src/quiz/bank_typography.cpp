/*
 * Checks that the marks in the bank's texts are spaced one way. A first pass counts the marks with
 * and without a no-break space before them, which settles the bank's own habit. A second pass
 * reports the marks that depart from it, and also plain spaces before marks and guillemets that
 * lack their no-break space.
 */
#include "quiz/bank_typography.hpp"

#include "quiz/bank_words.hpp"

namespace zorelle {

namespace {

bool markAt(const std::u32string& t, std::size_t i) {
  const char32_t c = t[i];
  // The colon of “:-” or “:)” is not treated as punctuation, so it is neither counted nor
  // reported.
  if (c == U':' && i + 1 < t.size() && (t[i + 1] == U'-' || t[i + 1] == U')')) return false;
  return c == U'?' || c == U'!' || c == U':' || c == U';';
}

bool noBreakSpace(char32_t c) {
  return c == 0xA0 || c == 0x202F;
}

/// A mark between digits belongs to a number or a time ("7:12").
bool inNumber(const std::u32string& t, std::size_t i) {
  const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  return i > 0 && i + 1 < t.size() && digit(t[i - 1]) && digit(t[i + 1]);
}

}  // namespace

std::vector<std::string> typographyFaults(const QuestionBank& bank) {
  return typographyFaults(bankTexts(bank));
}

std::vector<std::string> typographyFaults(const std::vector<PlacedText>& texts) {
  int spaced = 0, tight = 0;
  for (const auto& t : texts) {
    const auto cps = codePoints(t.text);
    for (std::size_t i = 1; i < cps.size(); ++i) {
      if (!markAt(cps, i) || inNumber(cps, i)) continue;
      // A mark after a plain space counts for neither side, as the second pass reports it whatever
      // the habit.
      if (noBreakSpace(cps[i - 1])) {
        ++spaced;
      } else if (cps[i - 1] != U' ') {
        ++tight;
      }
    }
  }
  // A tie counts as tight: with 3 spaced and 3 tight marks, the 3 spaced ones are reported.
  const bool spacedBank = spaced > tight;
  std::vector<std::string> out;
  for (const auto& t : texts) {
    const auto cps = codePoints(t.text);
    const auto fault = [&](const std::string& what) { out.push_back(t.where + ": " + what); };
    for (std::size_t i = 0; i < cps.size(); ++i) {
      const char32_t c = cps[i];
      const bool before = i > 0 && noBreakSpace(cps[i - 1]);
      const bool mark = markAt(cps, i);
      // Tested first, so that a mark after a plain space gets this one fault and not a second for
      // departing from the habit.
      if ((mark || c == U'»') && i > 0 && cps[i - 1] == U' ') {
        fault("a plain space before “" + span(t.text, i, i + 1) +
              "”, where the line may break (use a no-break space)");
      } else if (c == U'«' && !(i + 1 < cps.size() && noBreakSpace(cps[i + 1]))) {
        fault("“«” without a no-break space after it");
      } else if (c == U'»' && !before) {
        fault("“»” without a no-break space before it");
      } else if (mark && i > 0 && !inNumber(cps, i) && before != spacedBank) {
        fault("“" + span(t.text, i, i + 1) + "” " +
              (spacedBank ? "without the no-break space before it that the bank’s other marks have"
                          : "after a no-break space, which the bank’s other marks lack"));
      }
    }
  }
  return out;
}

}  // namespace zorelle
