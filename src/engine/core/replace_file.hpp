#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// What a name that is already there is to the replacement.
enum class ExistingName {
  /// The name itself is replaced, whatever it is (a link, a pipe): nothing outside the folder
  /// is ever written, and nothing planted under the name can stall the write.
  Replace,
  /// A link is followed and the file it names replaced; a device or a pipe is written as it is.
  /// For a name the player gave on purpose.
  WriteThrough,
};

/// How a replacement treats the name and what it makes.
struct ReplaceRules {
  ExistingName existing = ExistingName::Replace;
  unsigned mode = 0666;  ///< the new file's permissions, before the umask
};

/// Why a replacement failed: the step that failed, the temporary file's name, and the system's
/// reason.
struct ReplaceFailure {
  enum class Step { CreateTemporary, Write, Rename } step = Step::Write;
  std::filesystem::path temporary;
  std::string reason;
};

/// Writes a whole file so that its name shows either what it held before or all of the new
/// bytes, never a part: a temporary file of a fresh unique name beside it
/// (`NAME.<16 hex digits>.tmp`, created exclusively and never through a link), written,
/// flushed to the disk, renamed over the name, and the folder flushed. On failure, `failure`
/// says why and no temporary file is left.
bool replaceFile(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                 ReplaceFailure& failure, ReplaceRules rules = {});

/// The same for text.
bool replaceFile(const std::filesystem::path& file, std::string_view text, ReplaceFailure& failure,
                 ReplaceRules rules = {});

/// Whether a file name has the form of replaceFile's temporary of some `NAME`, which it then
/// holds.
bool isReplaceTemporary(std::string_view fileName, std::string_view* name = nullptr);

}  // namespace engine
