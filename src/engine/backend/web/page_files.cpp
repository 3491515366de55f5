/*
 * Fetches a file's bytes from the page and copies them into a SmallFile, or says why it could not.
 */
#include "engine/backend/web/page_files.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/web/js.hpp"

namespace engine::web {

SmallFile readPageFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  SmallFile f;
  int size = 0;
  // Owns the page's malloc'd block, so every return below frees it.
  const std::unique_ptr<unsigned char, decltype(&std::free)> bytes(
      zorelle_page_file(file.c_str(), &size), &std::free);
  if (!bytes) {
    f.why = "not handed over by the page";
    return f;
  }
  // A file of exactly maxBytes is still accepted.
  if (static_cast<std::uintmax_t>(size) > maxBytes) {
    f.status = SmallFile::Status::TooLarge;
    f.why = "larger than " + std::to_string(maxBytes) + " bytes";
    return f;
  }
  f.status = SmallFile::Status::Read;
  // Copied by length, so zero bytes inside the file survive.
  f.bytes.assign(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
  return f;
}

}  // namespace engine::web
