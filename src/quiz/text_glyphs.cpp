/*
 * Gathers drawn strings from a question bank or a JSON catalogue and reports the characters a font
 * cannot draw. bankTexts() and catalogueTexts() yield the same kind of list, so missingGlyphs()
 * handles either, or both joined. The list's order matters, since the report names the first text
 * that uses a character. Nothing is kept between calls.
 */
#include "quiz/text_glyphs.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "quiz/bank_words.hpp"

namespace zorelle {

namespace {

// Appends depth first, growing the path on the way down: {"praise": [{"text": "Hi"}]} in
// texts-en.json gives "texts-en.json.praise[0].text". Indexes count from 0 here, but from 1 in
// bankTexts(). Numbers, booleans and nulls add nothing.
void collect(const nlohmann::json& j, const std::string& where, std::vector<PlacedText>& out) {
  if (j.is_string()) {
    out.push_back({where, j.get<std::string>()});
  } else if (j.is_object()) {
    for (const auto& [key, value] : j.items()) collect(value, where + "." + key, out);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      collect(j[i], where + "[" + std::to_string(i) + "]", out);
  }
}

}  // namespace

std::vector<PlacedText> bankTexts(const QuestionBank& bank) {
  std::vector<PlacedText> out;
  for (const auto& e : bank.entries()) {
    const std::string at = "entry " + std::to_string(e.number) + ": ";
    out.push_back({at + "prompt", e.prompt});
    for (std::size_t i = 0; i < e.answerTexts.size(); ++i)
      out.push_back({at + "answerTexts[" + std::to_string(i + 1) + "]", e.answerTexts[i]});
    out.push_back({at + "hintText", e.hintText});
  }
  return out;
}

std::vector<PlacedText> catalogueTexts(const std::filesystem::path& file) {
  const auto f = engine::AssetProbe{}.readSmall(file, QuestionBank::kMaxFileBytes);
  if (f.status != engine::SmallFile::Status::Read)
    throw BankError(file.string() + ": cannot be read (" + f.why + ")");
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(f.bytes);
  } catch (const nlohmann::json::exception& e) {
    throw BankError(file.string() + ": not JSON (" + e.what() + ")");
  }
  std::vector<PlacedText> out;
  collect(root, file.filename().string(), out);
  return out;
}

std::vector<std::filesystem::path> cataloguesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // Given ec, a folder that cannot be opened yields an empty range, so the result is an empty list
  // and no exception.
  for (const auto& f : std::filesystem::directory_iterator(folder, ec)) {
    const auto name = f.path().filename().string();
    if (name.rfind("texts-", 0) == 0 && f.path().extension() == ".json") out.push_back(f.path());
  }
  // Directory iteration has no set order; sorting keeps the result the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> missingGlyphs(const std::vector<PlacedText>& texts,
                                       std::string_view fontFile,
                                       const std::function<bool(char32_t)>& provided) {
  // emplace() leaves an existing key alone, so the first text stays, and the map's order makes the
  // report run by code point. The pointers reach into texts, which outlives them.
  std::map<char32_t, const PlacedText*> firstUse;
  for (const auto& t : texts)
    for (char32_t c : codePoints(t.text))
      if (c >= U' ') firstUse.emplace(c, &t);
  std::vector<std::string> out;
  for (const auto& [c, t] : firstUse) {
    if (provided(c)) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    // The character itself too, where printing it shows something (a space shows nothing).
    const auto cps = codePoints(t->text);
    // Counted in code points, not bytes: in "é!" the "!" is at 1, though its byte offset in UTF-8
    // is 2.
    const auto at = static_cast<std::size_t>(std::find(cps.begin(), cps.end(), c) - cps.begin());
    const bool space = c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F;
    const std::string glyph = space ? "" : " “" + span(t->text, at, at + 1) + "”";
    out.push_back(std::string(fontFile) + " lacks " + code + glyph + ", first in " + t->where +
                  ": “" + t->text + "”");
  }
  return out;
}

}  // namespace zorelle
