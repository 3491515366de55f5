#pragma once
#include <filesystem>
#include <span>
#include <string>

namespace zorelle {

/// Writes a whole file so that its name shows either what it held before or all of the new
/// bytes, never a part: a temporary file of a unique name in the same folder, created
/// exclusively (never through a link), then renamed over the name. A name that is a device or
/// a pipe is written in place. On failure, reason says why and no temporary file is left.
bool replaceFile(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                 std::string& reason);

}  // namespace zorelle
