#pragma once
#include <cstdint>
#include <filesystem>

#include "engine/core/small_file.hpp"

namespace engine::web {

/// A file the page handed over before start-up (the question bank), as readSmallFile reads one
/// from disk: Missing if the page has not handed it over, TooLarge past maxBytes.
SmallFile readPageFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace engine::web
