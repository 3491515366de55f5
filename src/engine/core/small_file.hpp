#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// What reading a small file of ours gave.
struct SmallFile {
  enum class Status { Read, Missing, Unreadable, TooLarge };
  Status status = Status::Missing;
  std::string bytes;  ///< the whole file, when Read
  std::string why;    ///< the reason, otherwise
};

/// Reads a regular file of at most maxBytes. Never blocks (a FIFO or a device is refused, not
/// opened for long) and never reads more than maxBytes + 1 bytes, so a link to /dev/zero or a
/// huge file costs nothing.
SmallFile readSmallFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace engine
