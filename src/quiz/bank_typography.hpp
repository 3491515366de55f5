#pragma once
#include <string>
#include <vector>

#include "quiz/question_bank.hpp"

namespace zorelle {

/// The spacing of a bank's marks, the same in every text. A bank either sets ? ! : ; tight
/// against their word (English) or after a no-break space (French), as most of its marks are
/// set; guillemets « » always hold a no-break space inside. A plain space is never the one
/// before a mark or inside guillemets, since a line may break there and leave the mark alone at
/// the start of the next. One line per fault, naming the entry and the field.
std::vector<std::string> typographyFaults(const QuestionBank& bank);

}  // namespace zorelle
