/*
 * Decides which language a run plays in and names the asset files that language needs.
 * chooseLanguage tries the language asked for, then the one kept in the box, then the system's,
 * and falls back to the default; each candidate must pass hasLanguage, while the default is
 * returned without a check.
 */
#include "app/language.hpp"

#include <algorithm>

namespace zorelle {

namespace {
constexpr const char* kLanguageBox = "language";

// A plain range test, so the result doesn't depend on the locale and the bytes of accented letters
// fail.
bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}
}  // namespace

bool isLanguageCode(std::string_view code) {
  return code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), isLower);
}

std::string languageOfLocale(std::string_view locale) {
  // With no separator the position is npos and the whole name is taken. "fr_FR.UTF-8" is cut to
  // "fr"; "C" becomes "c", too short for a code, and so gives an empty string.
  const auto end = locale.find_first_of("_.@-");
  std::string code(locale.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return isLanguageCode(code) ? code : std::string();
}

std::string catalogueFileOf(const std::string& code) {
  return "texts-" + code + ".json";
}

std::string bankFileOf(const std::string& code) {
  return code == kDefaultLanguage ? std::string("questions.json") : "questions-" + code + ".json";
}

bool hasLanguage(const engine::AssetProbe& probe, const std::filesystem::path& assetDir,
                 const std::string& code) {
  return isLanguageCode(code) && probe.has(assetDir / catalogueFileOf(code)) &&
         probe.has(assetDir / bankFileOf(code));
}

std::string chooseLanguage(const LanguageChoice& choice, engine::BoxStore& boxes,
                           const engine::AssetProbe& probe, const std::filesystem::path& assetDir) {
  auto box = boxes.open(kLanguageBox, "the language setting");
  if (choice.asked) {
    const std::string& code = *choice.asked;
    if (!hasLanguage(probe, assetDir, code)) {
      // Name only what is missing: a catalogue waiting for its questions says so.
      std::string missing;
      for (const auto& file : {catalogueFileOf(code), bankFileOf(code)}) {
        if (!probe.has(assetDir / file)) missing += (missing.empty() ? "" : " and ") + file;
      }
      throw LanguageError("no game in the language \"" + code + "\": the assets have no " +
                          missing);
    }
    // Whether the kept choice differs is read again under the hold that stores it.
    const engine::Box::Change keep = [code](engine::Box& b) {
      bool changed = false;
      for (const auto& k : b.keys()) {
        if (k != code && b.get(k) != 0) {
          b.set(k, 0);
          changed = true;
        }
      }
      if (b.get(code) != 1) {
        b.set(code, 1);
        changed = true;
      }
      return changed;
    };
    box->update(keep);
    return code;
  }
  // A kept language whose files are gone is passed over, not cleared, so it counts again once they
  // are back.
  for (const auto& k : box->keys()) {
    if (box->get(k) == 1 && hasLanguage(probe, assetDir, k)) return k;
  }
  // The system's language is not stored, so a later run follows the system if its setting changes.
  return choice.system.empty() || !hasLanguage(probe, assetDir, choice.system) ? kDefaultLanguage
                                                                               : choice.system;
}

}  // namespace zorelle
