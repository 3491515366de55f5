#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "quiz/bank_notes.hpp"
#include "quiz/bank_words.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

/// Answers set below this size are the long ones; they must be the bank's longest texts.
inline constexpr int kLongAnswerSize = 45;

/// A share from 0 to 1 as a whole percentage, "41 %".
std::string percent(double share);

/// The rules of the bank's texts that keep the quiz fair to play, which the game itself can run
/// without: no hint holds its right answer's text or first word, the odd-size answer is not
/// always the right one, the long answers are the small-size ones, the texts hold no straight
/// quote, no space at either end (a control character the bank itself refuses) and no hint
/// ends in a mark that the spoken "Hint: …." doubles, the marks are spaced one way throughout
/// (bank_typography.hpp), no entry's text gives another's right
/// answer away (bank_giveaways.hpp), and no blind rule (blind_rules.hpp) wins more than its
/// bound, the kinds of answers taken from the notes when given (bank_notes.hpp), which must then
/// cover every answer. One line per fault, each naming the entry and the field; empty when the
/// bank keeps every rule.
std::vector<std::string> contentFaults(const QuestionBank& bank, const BankNotes* notes = nullptr);

}  // namespace zorelle
