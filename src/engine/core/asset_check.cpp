/*
 * Judges asset files by their structure, without decoding them. The path overload reads the whole
 * file and hands its bytes to the other overload, which picks a checker by extension. Each checker
 * returns an empty string for an acceptable file or a phrase that fits after the file's name. The
 * checkers walk the bytes with an offset and compare each stored length with what remains before
 * stepping over it, which keeps the unchecked indexing inside the view.
 */
#include "engine/core/asset_check.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "engine/core/small_file.hpp"

namespace engine {

namespace {

/// No asset of ours comes near this; a larger file is not one.
constexpr std::uintmax_t kMaxAssetBytes = 64u << 20;

// Big-endian read, so bytes 00 00 01 02 give 258. The caller must have checked that four bytes
// exist at `at`, because indexing a string_view checks nothing.
std::uint32_t be32(std::string_view b, std::size_t at) {
  const auto u = [&](std::size_t i) {
    // Going through unsigned char stops bytes of 0x80 and above from sign-extending where char is
    // signed.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
  };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

std::uint32_t be16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
         static_cast<unsigned char>(b[at + 1]);
}

constexpr std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Reflected CRC-32, lowest bit first. For n = 128, seven shifts bring c to 1 and the eighth
    // yields 0xEDB88320, so t[128] is the polynomial itself.
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

// PNG's CRC starts from all ones and is inverted at the end; leaving out either step would make
// sound chunks look damaged.
std::uint32_t crc32(std::string_view b) {
  static constexpr auto kTable = crcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : b) c = kTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string pngProblem(std::string_view b) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.substr(0, 8) != kSignature) return "not a PNG image";
  std::size_t at = 8;
  bool first = true, data = false;
  while (true) {
    // A chunk takes at least 12 bytes: length, type and CRC at four each. `at` never passes the
    // end, so the subtraction cannot wrap.
    if (b.size() - at < 12) return "a PNG image cut short";
    const std::uint32_t length = be32(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    // Comparing with the remaining bytes, rather than adding to `at`, avoids overflow. The upper
    // limit also keeps 12 + length within 32 bits below.
    if (length > 0x7FFFFFFFu || b.size() - at - 12 < length) return "a PNG image cut short";
    // The CRC covers the type and the data but not the length field, and is stored right after the
    // data.
    if (crc32(b.substr(at + 4, 4 + length)) != be32(b, at + 8 + length)) {
      return "a PNG image with a damaged " + std::string(type) + " chunk";
    }
    // IHDR must come first with its 13 bytes, which begin with width and height; zero in either is
    // refused.
    if (first &&
        (type != "IHDR" || length != 13 || be32(b, at + 8) == 0 || be32(b, at + 12) == 0)) {
      return "a PNG image without a valid header";
    }
    first = false;
    data = data || type == "IDAT";
    at += 12 + length;
    // The walk ends at IEND, so bytes after it are not looked at. An image needs at least one IDAT
    // before this point.
    if (type == "IEND") return data ? "" : "a PNG image without image data";
  }
}

// Walks the marker segments up to the start of scan, noting on the way whether a frame header with
// a nonzero size was seen.
std::string jpegProblem(std::string_view b) {
  if (b.size() < 4 || b.substr(0, 2) != "\xFF\xD8") return "not a JPEG image";
  std::size_t at = 2;
  bool frame = false;
  while (true) {
    if (b.size() - at < 4 || b[at] != '\xFF') return "a JPEG image cut short";
    const auto marker = static_cast<unsigned char>(b[at + 1]);
    // Markers may be preceded by extra 0xFF bytes, so step one byte and look again.
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone; reading a length after them would misjudge the next segment.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9) return "a JPEG image without image data";
    const std::uint32_t length = be16(b, at + 2);
    // The length counts its own two bytes but not the marker, hence the minimum of 2 and the step
    // of 2 + length below.
    if (length < 2 || b.size() - at - 2 < length) return "a JPEG image cut short";
    // C4, C8 and CC lie within the frame marker range but do not start a frame.
    const bool sof =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      // Height and width sit at offsets 5 and 7 from the marker; a length of 8 guarantees that
      // both can be read.
      if (length < 8 || be16(b, at + 5) == 0 || be16(b, at + 7) == 0) {
        return "a JPEG image without a valid frame";
      }
      frame = true;
    }
    if (marker == 0xDA) {
      if (!frame) return "a JPEG image without a valid frame";
      // The coded data runs to the end-of-image marker; a file cut short has none.
      const auto tail = b.substr(b.size() - std::min<std::size_t>(b.size() - at, 1024));
      // Only the last 1024 bytes are searched, or fewer if the scan starts later, so a little
      // padding after the end marker is accepted.
      return tail.find("\xFF\xD9") != std::string_view::npos ? "" : "a JPEG image cut short";
    }
    at += 2 + length;
  }
}

std::string mp3Problem(std::string_view b) {
  std::size_t at = 0;
  if (b.substr(0, 3) == "ID3") {
    if (b.size() < 10) return "an MP3 sound cut short";
    // The tag's size is stored seven bits to a byte.
    std::size_t size = 0;
    // Size bytes 00 00 02 01 give 2 * 128 + 1 = 257, so the first frame is expected at 10 + 257 =
    // 267.
    for (int i = 6; i < 10; ++i) size = size << 7 | (static_cast<unsigned char>(b[i]) & 0x7F);
    // The size leaves out the ten-byte header, and also the ten-byte footer that this flag
    // announces.
    at = 10 + size + ((static_cast<unsigned char>(b[5]) & 0x10) ? 10 : 0);
  }
  // The tag's size may point past the end, so `at` is compared first; otherwise the subtraction
  // would wrap.
  if (at >= b.size() || b.size() - at < 4) return "an MP3 sound cut short";
  const auto u = [&](std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at + i]));
  };
  // A frame header opens with eleven set bits. The reserved version, layer and sample rate values
  // and the invalid bitrate index 15 are refused. For example, FF FB 90 has version 3, layer 1,
  // bitrate 9 and rate 0, and passes.
  const bool sync = u(0) == 0xFF && (u(1) & 0xE0) == 0xE0;
  const bool version = ((u(1) >> 3) & 3) != 1, layer = ((u(1) >> 1) & 3) != 0;
  const bool rate = (u(2) >> 4) != 15 && ((u(2) >> 2) & 3) != 3;
  return sync && version && layer && rate ? "" : "not an MP3 sound";
}

/// Whether a font's table directory, of `tables` records of `size` bytes from `first`, fits
/// in the file and every table it lists (offset and length at `offsetAt` in each record) does.
bool tablesInside(std::string_view b, std::uint32_t tables, std::size_t first, std::size_t size,
                  std::size_t offsetAt) {
  // With the whole directory known to be present, the record reads below stay inside the file.
  if (tables == 0 || b.size() < first + size * tables) return false;
  for (std::size_t rec = first; rec < first + size * tables; rec += size) {
    if (std::size_t{be32(b, rec + offsetAt)} + be32(b, rec + offsetAt + 4) > b.size()) {
      return false;
    }
  }
  return true;
}

std::string fontProblem(std::string_view b) {
  if (b.size() < 12) return "not a font file";
  const std::string_view tag = b.substr(0, 4);
  bool whole = true;
  if (tag == "wOFF") {  // records: tag, offset, compressed length, …
    whole = b.size() >= 44 && be32(b, 8) == b.size() && tablesInside(b, be16(b, 12), 44, 20, 4);
  } else if (tag == "wOF2") {
    // A WOFF2 directory stores no table offsets, so the total length in the header is compared
    // with the file's size instead.
    whole = b.size() >= 48 && be32(b, 8) == b.size();
  } else if (tag == std::string_view("\0\1\0\0", 4) || tag == "true" || tag == "OTTO") {
    whole = tablesInside(b, be16(b, 4), 12, 16, 8);  // records: tag, checksum, offset, length
  } else if (tag != "ttcf") {
    return "not a font file";
  }
  return whole ? "" : "a font file cut short";
}

}  // namespace

// Extensions match in any letter case and include their dot. An extension not listed here yields
// no problem, whatever the bytes are.
std::string assetProblem(std::string_view bytes, const std::string& extension) {
  std::string ext = extension;
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".png") return pngProblem(bytes);
  if (ext == ".jpg" || ext == ".jpeg") return jpegProblem(bytes);
  if (ext == ".mp3") return mp3Problem(bytes);
  if (ext == ".ttf" || ext == ".otf" || ext == ".woff" || ext == ".woff2")
    return fontProblem(bytes);
  return "";
}

// A file that cannot be read, or exceeds the size limit, is reported with the reader's own reason
// and its content is not judged.
std::string assetProblem(const std::filesystem::path& file) {
  const auto f = readSmallFile(file, kMaxAssetBytes);
  if (f.status != SmallFile::Status::Read) return f.why;
  return assetProblem(f.bytes, file.extension().string());
}

}  // namespace engine
