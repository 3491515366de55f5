/*
 * Looks for right answers that another entry's text gives away. For each entry it first reduces
 * the right answer to the parts that set it apart from its own prompt and wrong answers, and
 * collects the prompt's words as possible units. It then searches the prompt, hint and answers of
 * the other entries for those parts. Comparing runs on the plain form of the words that
 * contentWords yields, while their positions and written form let a report quote the text as
 * spelled.
 */
#include "quiz/bank_giveaways.hpp"

#include <algorithm>
#include <set>
#include <tuple>

#include "quiz/bank_words.hpp"

namespace zorelle {

namespace {

using Words = std::vector<Word>;

/// Where the run of plain words stands in ws, or npos.
std::size_t find(const Words& ws, const std::vector<std::u32string>& run) {
  if (run.empty() || ws.size() < run.size()) return std::u32string::npos;
  for (std::size_t i = 0; i + run.size() <= ws.size(); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < run.size() && all; ++k) all = ws[i + k].plain == run[k];
    if (all) return i;
  }
  return std::u32string::npos;
}

/// A part of a right answer worth looking for elsewhere.
struct Part {
  std::vector<std::u32string> run;
  enum Kind { Phrase, Name, Number } kind = Phrase;
};

/// The parts of the right answer that single it out: not in a wrong answer, not in the prompt.
std::vector<Part> distinctive(const QuestionEntry& e) {
  const auto right = contentWords(e.answerTexts[static_cast<std::size_t>(e.rightAnswer - 1)]);
  std::vector<Words> others{contentWords(e.prompt)};
  for (int p = 1; p <= 4; ++p)
    if (p != e.rightAnswer)
      others.push_back(contentWords(e.answerTexts[static_cast<std::size_t>(p - 1)]));
  // A run counts as shared only when it stands whole in another text: with “Silver Arrow” against
  // “Silver Bell” and “Golden Arrow”, the pair stays distinctive though both of its words drop
  // out.
  const auto shared = [&others](const std::vector<std::u32string>& run) {
    return std::any_of(others.begin(), others.end(),
                       [&run](const Words& ws) { return find(ws, run) != std::u32string::npos; });
  };
  std::vector<Part> out;
  for (std::size_t i = 0; i + 1 < right.size(); ++i) {
    const std::vector<std::u32string> run{right[i].plain, right[i + 1].plain};
    if (!shared(run)) out.push_back({run, Part::Phrase});
  }
  for (const auto& w : right) {
    if (shared({w.plain})) continue;
    if (w.number) {
      // A capital on the answer's first word proves nothing by itself, so it counts only in a
      // one-word answer or where the other words have capitals or are numbers: “Red” is a name in
      // “Red Comet” but not in “Red comet”.
      out.push_back({{w.plain}, Part::Number});
    } else if (w.capital && (!w.first || right.size() == 1 ||
                             std::all_of(right.begin(), right.end(),
                                         [](const Word& x) { return x.capital || x.number; }))) {
      out.push_back({{w.plain}, Part::Name});
    }
  }
  return out;
}

/// The words of the prompt that may be a number's unit.
std::set<std::u32string> unitsOf(const QuestionEntry& e) {
  std::set<std::u32string> out;
  for (const auto& w : contentWords(e.prompt))
    if (!w.number) out.insert(w.plain);
  return out;
}

/// What of the part the text holds, as it spells it, or empty.
std::string heldIn(const std::string& text, const Words& ws, const Part& part, bool isAnswer,
                   const std::set<std::u32string>& units) {
  const auto at = find(ws, part.run);
  if (at == std::u32string::npos) return {};
  switch (part.kind) {
    case Part::Phrase:
      return span(text, ws[at].begin, ws[at + 1].end);
    case Part::Name:
      // Goes on past the first match, which may be in lower case or open a sentence, since a later
      // one may still be a name.
      for (std::size_t i = at; i < ws.size(); ++i) {
        if (ws[i].plain == part.run[0] && ws[i].capital && (isAnswer || !ws[i].first))
          return ws[i].written;
      }
      return {};
    case Part::Number:
      for (std::size_t i = at; i < ws.size(); ++i) {
        if (ws[i].plain != part.run[0]) continue;
        // “1987” is enough alone, but “40” needs a neighbour from the answered entry's prompt,
        // looked for after it first and then before it.
        if (part.run[0].size() >= 4) return ws[i].written;
        if (i + 1 < ws.size() && units.count(ws[i + 1].plain))
          return span(text, ws[i].begin, ws[i + 1].end);
        if (i > 0 && units.count(ws[i - 1].plain)) return span(text, ws[i - 1].begin, ws[i].end);
      }
      return {};
  }
  return {};
}

}  // namespace

std::vector<Giveaway> giveaways(const QuestionBank& bank) {
  std::vector<Giveaway> out;
  for (const auto& a : bank.entries()) {
    const auto parts = distinctive(a);
    const auto units = unitsOf(a);
    const auto& right = a.answerTexts[static_cast<std::size_t>(a.rightAnswer - 1)];
    for (const auto& b : bank.entries()) {
      if (b.number == a.number) continue;
      std::vector<std::pair<std::string, const std::string*>> fields{{"prompt", &b.prompt},
                                                                     {"hintText", &b.hintText}};
      for (std::size_t k = 0; k < 4; ++k)
        fields.push_back({"answerTexts[" + std::to_string(k + 1) + "]", &b.answerTexts[k]});
      for (const auto& [name, text] : fields) {
        const auto ws = contentWords(*text);
        for (const auto& p : parts) {
          auto held = heldIn(*text, ws, p, name[0] == 'a', units);
          if (held.empty()) continue;
          out.push_back({a.number, b.number, name, std::move(held), right});
          // One report per field is enough; phrases come first in parts, so a whole phrase is
          // reported rather than one of its words.
          break;
        }
      }
    }
  }
  std::sort(out.begin(), out.end(), [](const Giveaway& x, const Giveaway& y) {
    return std::tie(x.by, x.answered) < std::tie(y.by, y.answered);
  });
  return out;
}

}  // namespace zorelle
