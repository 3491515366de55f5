#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assets.hpp"
#include "engine/storage/box.hpp"

namespace zorelle {

/// The language every run starts in, and the one a language the assets lack gives way to.
inline constexpr const char* kDefaultLanguage = "en";

/// Two or three lower-case letters, as a language is named ("fr").
bool isLanguageCode(std::string_view code);

/// The language of a locale name ("fr_FR.UTF-8", "fr", "fr-CA" give "fr"); empty for "C",
/// "POSIX", an empty name or anything that names no language.
std::string languageOfLocale(std::string_view locale);

/// The game's texts in a language: `texts-LL.json`.
std::string catalogueFileOf(const std::string& code);
/// Its questions: `questions-LL.json`; English keeps `questions.json`.
std::string bankFileOf(const std::string& code);
/// Whether the assets hold a game in that language: its texts and its questions.
bool hasLanguage(const engine::AssetProbe& probe, const std::filesystem::path& assetDir,
                 const std::string& code);

/// The language a run plays in: the one asked for (the command line's, kept in the box
/// `language` for later runs), else the kept one, else the system's, where the assets have it;
/// else English. The box holds the chosen language's letters as a key set to 1.
struct LanguageChoice {
  std::optional<std::string> asked;  ///< a language the assets lack is refused (LanguageError)
  std::string system;                ///< the system's language, or empty
};

/// The language asked for is not in the assets; what() says which files are missing.
class LanguageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string chooseLanguage(const LanguageChoice& choice, engine::BoxStore& boxes,
                           const engine::AssetProbe& probe, const std::filesystem::path& assetDir);

}  // namespace zorelle
