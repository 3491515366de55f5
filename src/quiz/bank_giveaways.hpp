#pragma once
#include <string>
#include <vector>

#include "quiz/question_bank.hpp"

namespace zorelle {

/// One entry's text that answers another entry: a player who has read it knows that one.
struct Giveaway {
  int answered = 0;   ///< the entry given away
  int by = 0;         ///< the entry whose text gives it away
  std::string field;  ///< where in that entry: "prompt", "hintText", "answerTexts[2]"
  std::string part;   ///< what of the right answer it holds, as that text spells it
  std::string right;  ///< the right answer given away
};

/// Every place where an entry's right answer, or a part of it that none of its wrong answers
/// and not its own prompt shares, stands in another entry's prompt, hint or answers: two words
/// in a row, a name (a word with a capital that is not merely a sentence's first), or a number
/// beside a word of the answered entry's prompt (its unit: "40 scarves"), or a number of four
/// digits or more, which is its own unit (a year, a crowd). Matches are of whole words, folded
/// and without accents, the small words passed over.
std::vector<Giveaway> giveaways(const QuestionBank& bank);

}  // namespace zorelle
