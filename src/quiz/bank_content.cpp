#include "quiz/bank_content.hpp"

#include <algorithm>
#include <cmath>

#include "quiz/bank_giveaways.hpp"
#include "quiz/bank_typography.hpp"
#include "quiz/blind_rules.hpp"

namespace zorelle {

namespace {

/// Lower case for the letters the bank uses: ASCII and the accented Latin-1 ones (É, Ç, Ö…).
std::u32string folded(std::string_view s) {
  auto cps = codePoints(s);
  for (auto& c : cps) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
  }
  return cps;
}

bool holds(std::string_view text, std::string_view part) {
  return folded(text).find(folded(part)) != std::u32string::npos;
}

/// The answer's first word that says something: the articles and prepositions an answer may
/// begin with ("A", "The", "La", "L’", "In"…) stand in half the hints, so they are passed over.
std::string firstWord(const std::string& answer) {
  const auto words = contentWords(answer);
  return words.empty() ? std::string() : words.front().written;
}

std::string field(int entry, const std::string& name) {
  return "entry " + std::to_string(entry) + ": " + name + ": ";
}

void checkText(std::vector<std::string>& out, int entry, const std::string& name,
               const std::string& text) {
  if (text.find_first_of("'\"") != std::string::npos)
    out.push_back(field(entry, name) + "holds a straight quote (use ‘ ’ “ ”)");
  if (!text.empty() && (text.front() == ' ' || text.back() == ' '))
    out.push_back(field(entry, name) + "begins or ends with a space");
}

/// The hint is spoken as "Hint: " and the text and a full stop: its own closing mark would be
/// read twice, or as "!.".
void checkHintEnd(std::vector<std::string>& out, const QuestionEntry& e) {
  const auto cps = codePoints(e.hintText);
  if (!cps.empty() && std::u32string_view(U".!?…:;,").find(cps.back()) != std::u32string_view::npos)
    out.push_back(field(e.number, "hintText") + "ends in a mark of its own");
}

void checkGiveaways(std::vector<std::string>& out, const QuestionBank& bank) {
  for (const auto& g : giveaways(bank)) {
    out.push_back(field(g.by, g.field) + "gives entry " + std::to_string(g.answered) +
                  " away: holds “" + g.part + "” of its right answer “" + g.right + "”");
  }
}

void checkHint(std::vector<std::string>& out, const QuestionEntry& e) {
  const auto& right = e.answerTexts[static_cast<std::size_t>(e.rightAnswer - 1)];
  const auto word = firstWord(right);
  if (holds(e.hintText, right)) {
    out.push_back(field(e.number, "hintText") + "names the right answer “" + right + "”");
  } else if (!word.empty() && holds(e.hintText, word)) {
    out.push_back(field(e.number, "hintText") + "holds the right answer’s first word “" + word +
                  "”");
  }
}

/// Across the entries whose answers differ in size, the right one is set smaller than the
/// others at most once: otherwise a player learns that the odd one out is right.
void checkOddSizes(std::vector<std::string>& out, const QuestionBank& bank) {
  std::vector<int> smallRight;
  for (const auto& e : bank.entries()) {
    const int largest = *std::max_element(e.answerSizes.begin(), e.answerSizes.end());
    if (e.answerSizes[static_cast<std::size_t>(e.rightAnswer - 1)] < largest)
      smallRight.push_back(e.number);
  }
  if (smallRight.size() > 1) {
    std::string list;
    for (int n : smallRight) list += (list.empty() ? "" : ", ") + std::to_string(n);
    out.push_back("rightAnswer: set smaller than the entry’s other answers in entries " + list +
                  " (once at most)");
  }
}

/// The small sizes exist for the long titles: every answer set below kLongAnswerSize is longer
/// than every answer set at it or above.
void checkLongAnswers(std::vector<std::string>& out, const QuestionBank& bank) {
  struct At {
    int entry = 0, position = 0;
    std::size_t length = 0;
  };
  std::vector<At> small, large;
  for (const auto& e : bank.entries()) {
    for (std::size_t k = 0; k < 4; ++k) {
      const At a{e.number, static_cast<int>(k) + 1, codePoints(e.answerTexts[k]).size()};
      (e.answerSizes[k] < kLongAnswerSize ? small : large).push_back(a);
    }
  }
  if (small.empty() || large.empty()) return;
  const auto byLength = [](const At& a, const At& b) { return a.length < b.length; };
  const At longest = *std::max_element(large.begin(), large.end(), byLength);
  for (const auto& s : small) {
    if (s.length <= longest.length) {
      out.push_back(field(s.entry, "answerSizes[" + std::to_string(s.position) + "]") + "below " +
                    std::to_string(kLongAnswerSize) + " for " + std::to_string(s.length) +
                    " characters, no longer than entry " + std::to_string(longest.entry) +
                    "’s answer " + std::to_string(longest.position) + " (" +
                    std::to_string(longest.length) + ")");
    }
  }
}

/// A player who knows nothing of Zorelle must not beat chance by a habit of the bank's.
void checkBlindRules(std::vector<std::string>& out, const QuestionBank& bank,
                     const BankNotes* notes) {
  std::vector<AnswerKinds> kinds;
  if (notes) kinds = notes->kindsFor(bank, out);
  for (const auto& r : blindRules(bank.entries(), kinds)) {
    if (r.kept()) continue;
    out.push_back("blind rule “" + r.name + "”: wins " + percent(r.share) +
                  " of the entries (at most " + percent(r.bound) + ")");
  }
}

}  // namespace

std::string percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::vector<std::string> contentFaults(const QuestionBank& bank, const BankNotes* notes) {
  std::vector<std::string> out;
  for (const auto& e : bank.entries()) {
    checkText(out, e.number, "prompt", e.prompt);
    for (std::size_t k = 0; k < 4; ++k)
      checkText(out, e.number, "answerTexts[" + std::to_string(k + 1) + "]", e.answerTexts[k]);
    checkText(out, e.number, "hintText", e.hintText);
    checkHint(out, e);
    checkHintEnd(out, e);
  }
  const auto typography = typographyFaults(bank);
  out.insert(out.end(), typography.begin(), typography.end());
  checkGiveaways(out, bank);
  checkOddSizes(out, bank);
  checkLongAnswers(out, bank);
  checkBlindRules(out, bank, notes);
  return out;
}

}  // namespace zorelle
