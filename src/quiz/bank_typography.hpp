#pragma once
#include <string>
#include <vector>

#include "quiz/question_bank.hpp"
#include "quiz/text_glyphs.hpp"

namespace zorelle {

/// The spacing of a bank's marks, the same in every text. A bank either sets ? ! : ; tight
/// against their word (English) or after a no-break space (French), as most of its marks are
/// set; guillemets « » always hold a no-break space inside. A plain space is never the one
/// before a mark or inside guillemets, since a line may break there and leave the mark alone at
/// the start of the next. One line per fault, naming the entry and the field.
std::vector<std::string> typographyFaults(const QuestionBank& bank);

/// The same over any set of texts set one way, such as a catalogue of the game's texts; a
/// smiley's colon (":-)") is no mark.
std::vector<std::string> typographyFaults(const std::vector<PlacedText>& texts);

}  // namespace zorelle
