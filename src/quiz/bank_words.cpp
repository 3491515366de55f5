/*
 * Turns UTF-8 texts into words that can be compared whatever their case and accents. A text is
 * decoded into code points, each is folded to a plain letter, and runs of letters and digits
 * become words. The small-word tables and the plural test look only at that folded form, so their
 * entries must be spelt folded too. A word's positions count code points, not bytes, and span()
 * cuts a text by the same count.
 */
#include "quiz/bank_words.hpp"

#include <map>
#include <set>

namespace zorelle {

namespace {

/// The small words of the bank's languages, English and French. A bank in another language
/// adds its own here; nothing else in the checks knows a word of any language.
const std::set<std::u32string>& passedOver() {
  // "l", "d" and "s" are what an apostrophe leaves on its own: "l'eau" gives "l" and "eau". "a"
  // also catches "à", which folds to it.
  static const std::set<std::u32string> kWords = {
      U"a",  U"an",  U"the", U"of",   U"in",  U"on", U"at", U"s",                       // English
      U"un", U"une", U"le",  U"la",   U"les", U"l",  U"de", U"du", U"des", U"d", U"a",  // French
      U"au", U"aux", U"en",  U"dans", U"sur"};
  return kWords;
}

const std::map<std::u32string, std::string>& leadWords() {
  // "some" is here but not in passedOver(), so it gives a text its class and still counts as a
  // content word.
  static const std::map<std::u32string, std::string> kWords = {
      {U"a", "indefinite"},  {U"an", "indefinite"},  {U"un", "indefinite"}, {U"une", "indefinite"},
      {U"the", "definite"},  {U"le", "definite"},    {U"la", "definite"},   {U"les", "definite"},
      {U"l", "definite"},    {U"in", "place"},       {U"at", "place"},      {U"on", "place"},
      {U"dans", "place"},    {U"au", "place"},       {U"en", "place"},      {U"aux", "place"},
      {U"sur", "place"},     {U"some", "partitive"}, {U"d", "partitive"},   {U"du", "partitive"},
      {U"des", "partitive"}, {U"de", "partitive"}};
  return kWords;
}

/// Latin-1's capitals and the two of French beyond it, Œ and Ÿ.
bool upper(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x152 ||
         c == 0x178;
}

/// French sets its thousands apart with a no-break space ("5 000"), English with a comma.
bool joinsThousands(char32_t c) {
  return c == U',' || c == U'.' || c == 0xA0 || c == 0x202F;
}

bool digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

void append(std::string& utf8, char32_t c) {
  // "é" (0xE9) takes the two-byte branch: 0xC0 | 3 is 0xC3, 0x80 | 0x29 is 0xA9.
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (c >> 18));
    utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
}

/// Every word, small ones too.
std::vector<Word> allWords(std::string_view text) {
  std::vector<Word> out;
  Word w;
  // The added space ends a word that runs to the end of the text, so nothing is left to flush
  // after the loop.
  const auto cps = codePoints(text) + U' ';
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = plainLetter(cps[i]);
    // A separator between digits ("5,000", "7.12") belongs to the number.
    const bool joinsDigits = joinsThousands(cps[i]) && !w.plain.empty() && digit(w.plain.back()) &&
                             i + 1 < cps.size() && digit(cps[i + 1]);
    if (joinsDigits) {
      // Only written keeps the separator: "5,000" has the plain form "5000". In "5, 6" a space
      // follows the comma, so the number ends there.
      append(w.written, cps[i]);
    } else if (letterOrDigit(c)) {
      if (w.plain.empty()) {
        // Case is read from the unfolded code point, as c has already lost it.
        w.capital = upper(cps[i]);
        w.begin = i;
      }
      w.end = i + 1;
      w.plain.push_back(c);
      append(w.written, cps[i]);
    } else if (!w.plain.empty()) {
      w.number = w.plain.find_first_not_of(U"0123456789") == std::u32string::npos;
      // Set before small words are dropped: in "The Lark", "Lark" is not first.
      w.first = out.empty();
      out.push_back(w);
      w = {};
    }
  }
  return out;
}

}  // namespace

std::u32string codePoints(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload: for 0xC3 0xA9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
    // gives 0xE9. The lengths assume valid UTF-8.
    char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
    for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

bool capitalLetter(char32_t c) {
  return upper(c);
}

bool letterOrDigit(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
  if (c < 0x100) return c >= 0xDF && c != 0xF7;
  return c < 0x2000 || c > 0x2BFF;
}

char32_t plainLetter(char32_t c) {
  if (c == 0x152) return 0x153;  // Œ
  if (c == 0x178) return U'y';   // Ÿ
  if (c >= 0x100) return c;
  if (upper(c)) c += 0x20;
  if (c < 0xE0 || c > 0xFF) return c;
  // One entry for each code point from 0xE0 to 0xFF, in order: "É" (0xC9) becomes 0xE9, and entry
  // 9 is "e". The sign ÷ gives "/", which is no letter.
  static const char32_t kBase[] = U"aaaaaaaceeeeiiiidnooooo/ouuuuyty";
  return kBase[c - 0xE0];
}

bool accented(char32_t c) {
  // Latin-1's accented letters (ß and the signs × ÷ are none) and Ÿ; the ligature Œ is none.
  if (c == 0x178) return true;
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xDF;
}

std::vector<Word> contentWords(std::string_view text) {
  std::vector<Word> out;
  for (auto& w : allWords(text))
    if (!passedOver().count(w.plain)) out.push_back(std::move(w));
  return out;
}

bool looksPlural(const std::u32string& w) {
  // Keeps short words such as "bus" and "gas" from passing as plurals.
  if (w.size() < 4) return false;
  const auto endsIn = [&w](std::u32string_view end) {
    return w.size() >= end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0;
  };
  return (endsIn(U"s") && !endsIn(U"ss")) || endsIn(U"aux") || endsIn(U"eux");  // -s; French -x
}

std::string span(std::string_view utf8, std::size_t from, std::size_t to) {
  const auto cps = codePoints(utf8);
  std::string out;
  for (std::size_t i = from; i < to && i < cps.size(); ++i) append(out, cps[i]);
  return out;
}

std::string leadClass(std::string_view text) {
  const auto ws = allWords(text);
  // A small word standing alone leads nothing, so it has no class.
  if (ws.size() < 2) return {};
  const auto it = leadWords().find(ws.front().plain);
  return it == leadWords().end() ? std::string() : it->second;
}

}  // namespace zorelle
