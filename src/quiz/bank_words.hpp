#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zorelle {

/// The code points of a UTF-8 text (the bank's texts are checked valid UTF-8 by the JSON reader).
std::u32string codePoints(std::string_view utf8);

/// Lower case without accents, for the Latin letters a bank uses ("É" is "e", "ç" is "c").
char32_t plainLetter(char32_t c);

/// A capital letter of the Latin alphabet, accented or not.
bool capitalLetter(char32_t c);

/// After plainLetter(): a letter or a digit (the punctuation of U+2000 to U+2BFF is neither).
bool letterOrDigit(char32_t c);

/// Whether a letter carries an accent (a letter that plainLetter() changes beyond its case).
bool accented(char32_t c);

/// One word of a text as a reader sees it: folded, accents dropped, with what its spelling shows.
struct Word {
  std::u32string plain;            ///< lower case without accents; digits kept, "5,000" one number
  std::string written;             ///< as the text spells it, in UTF-8
  std::size_t begin = 0, end = 0;  ///< where it stands in the text's code points
  bool capital = false;            ///< written with a capital first letter
  bool number = false;             ///< all digits
  bool first = false;              ///< the text's first word
};

/// The words of a text that say something: the articles and other small words a bank's answers
/// begin with ("A", "The", "of", "La", "de"…) stand in too many texts to count, and are passed
/// over. Anything but letters and digits separates words; an apostrophe's "s" is passed over.
std::vector<Word> contentWords(std::string_view text);

/// Whether a plain word has a plural's ending in the bank's languages ("larks", "châteaux"; not
/// "glass"), the other place that knows their grammar.
bool looksPlural(const std::u32string& plain);

/// The code points from..to of a text, in UTF-8: what a run of words spans, small words too.
std::string span(std::string_view utf8, std::size_t from, std::size_t to);

/// The small word a text begins with, as its class ("indefinite", "definite", "place"), or empty:
/// what sets "A banana" apart in form from "Grapes". The one table of each language's small words.
std::string leadClass(std::string_view text);

}  // namespace zorelle
