/*
 * Reads a language's texts from JSON and hands them out with their values filled in. load() reads
 * the file within its size limit and passes the bytes to parse(), which builds the catalogue only
 * if each check holds and otherwise throws at the first failure. Texts are stored by their place
 * in kTextKeys and looked up by enum value, so the two orders must agree.
 */
#include "quiz/catalogue.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/small_file.hpp"

namespace zorelle {

namespace {

using nlohmann::json;

// Never returns, so the code after a check may rely on what was checked, such as an iterator not
// being the end.
[[noreturn]] void fail(const std::string& name, const std::string& what) {
  throw CatalogueError(name + ": " + what);
}

std::string textAt(const json& value, const std::string& name, const std::string& where) {
  if (!value.is_string()) fail(name, where + " is not a text");
  auto text = value.get<std::string>();
  if (text.empty()) fail(name, where + " is empty");
  return text;
}

}  // namespace

Catalogue Catalogue::load(const std::filesystem::path& file, const engine::AssetProbe& probe) {
  auto f = probe.readSmall(file, kMaxFileBytes);
  if (f.status != engine::SmallFile::Status::Read)
    throw CatalogueError(file.string() + ": cannot be read (" + f.why + ")");
  return parse(f.bytes, file.string());
}

Catalogue Catalogue::parse(const std::string& text, const std::string& name) {
  // With exceptions turned off, malformed JSON comes back as a discarded value and is reported as
  // a CatalogueError like the other faults.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) fail(name, "is not one JSON object");
  Catalogue c;
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    const auto at = doc.find(kTextKeys[i]);
    if (at == doc.end()) fail(name, std::string("no text \"") + kTextKeys[i] + "\"");
    c.texts_[i] = textAt(*at, name, std::string("\"") + kTextKeys[i] + "\"");
  }
  // Runs after the search for required keys, so a misspelt key is first reported as the missing
  // one it should have been.
  for (const auto& [key, value] : doc.items()) {
    if (key == kPraiseKey) continue;
    bool known = false;
    for (const char* k : kTextKeys) known = known || key == k;
    if (!known) fail(name, "unknown key \"" + key + "\"");
  }
  const auto praise = doc.find(kPraiseKey);
  if (praise == doc.end() || !praise->is_array() || praise->empty())
    fail(name, "no praise lines (\"praise\": [{\"text\": ..., \"size\": N}, ...])");
  for (std::size_t i = 0; i < praise->size(); ++i) {
    const auto& p = (*praise)[i];
    const std::string where = "praise[" + std::to_string(i) + "]";
    // Two members, with both names present, leave no room for a third key.
    if (!p.is_object() || p.size() != 2 || !p.contains("text") || !p.contains("size"))
      fail(name, where + " is not {\"text\": ..., \"size\": N}");
    const auto& size = p["size"];
    // The integer test refuses 40.0 as well as "40".
    if (!size.is_number_integer() || size.get<int>() < kMinPraiseSize ||
        size.get<int>() > kMaxPraiseSize)
      fail(name, where + ".size is not a whole number from " + std::to_string(kMinPraiseSize) +
                     " to " + std::to_string(kMaxPraiseSize));
    c.praise_.push_back({textAt(p["text"], name, where + ".text"), size.get<int>()});
  }
  return c;
}

std::string Catalogue::fill(
    Text id, std::initializer_list<std::pair<std::string_view, std::string>> values) const {
  const std::string& pattern = (*this)[id];
  std::string out;
  std::size_t pos = 0;
  // With n given as "3", "Level {n} of {m}" becomes "Level 3 of {m}": a field without a value
  // stays as written. Inserted values are not searched for braces.
  while (pos < pattern.size()) {
    const auto open = pattern.find('{', pos);
    const auto close = open == std::string::npos ? open : pattern.find('}', open);
    if (close == std::string::npos) break;
    out.append(pattern, pos, open - pos);
    const std::string_view field(pattern.data() + open + 1, close - open - 1);
    bool filled = false;
    for (const auto& [k, v] : values) {
      if (k == field) {
        out += v;
        filled = true;
        break;
      }
    }
    if (!filled) out.append(pattern, open, close - open + 1);
    pos = close + 1;
  }
  // Copies what follows the last closed field, including a brace that is never closed.
  out.append(pattern, pos);
  return out;
}

}  // namespace zorelle
