#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Why a file cannot serve as the asset its name says it is, or empty if it can. Judged from
/// its bytes, without decoding: a PNG must run whole from IHDR to IEND with every chunk's CRC
/// right, a JPEG must reach its scan and end, an MP3 must start with a frame (after any tag),
/// a font must be TrueType, OpenType or WOFF with every table inside the file. Other files
/// need only be readable.
std::string assetProblem(const std::filesystem::path& file);

/// The same for bytes already read, by the file name's extension.
std::string assetProblem(std::string_view bytes, const std::string& extension);

}  // namespace engine
