/*
 * Replaces a file by writing a temporary in the same folder and renaming it over the target, which
 * keeps the rename within one file system. The order matters: write, fsync, close, rename, then
 * sync the folder. Helpers report failure through errno, which fail() turns into the step and
 * reason the caller sees. isReplaceTemporary() recognises the names made here, so the two must
 * change together.
 */
#include "engine/core/replace_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Writes everything to fd; false (errno set) if any of it failed.
bool writeAll(int fd, std::span<const unsigned char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before anything was written: the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so one is supplied for fail() to report.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

/// Closes fd keeping the first error: a full disk may show only at the close.
bool closeKeepingError(int fd, bool ok) {
  // close() may overwrite errno, so the earlier error is put back when ok was already false.
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) errno = saved;
  return ok && closed;
}

// Failure is ignored here: by now the new file already stands under its name.
void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads errno, so it must run before any other call that could change it.
bool fail(ReplaceFailure& failure, ReplaceFailure::Step step) {
  failure.step = step;
  failure.reason = std::strerror(errno);
  return false;
}

}  // namespace

bool replaceFile(const fs::path& file, std::span<const unsigned char> bytes,
                 ReplaceFailure& failure, ReplaceRules rules) {
  using Step = ReplaceFailure::Step;
  failure = {};
  fs::path target = file;
  if (rules.existing == ExistingName::WriteThrough) {
    std::error_code ec;
    const auto st = fs::status(file, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) {
      // Not a file to replace (a device, a pipe, a folder): written to as it is.
      const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (fd < 0 || !closeKeepingError(fd, writeAll(fd, bytes))) return fail(failure, Step::Write);
      return true;
    }
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
      auto named = fs::canonical(file, ec);
      // A link that leads nowhere makes canonical() fail; target then stays the link itself, and
      // the rename replaces it.
      if (!ec && !named.empty()) target = named;
    }
  }
  // A bare name such as "a.txt" has an empty parent path, which open() could not take.
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // A name of our own, made afresh: never a file someone planted, never through a link, never
  // the one another game writing beside us is using.
  std::random_device random;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    const auto draw = (static_cast<unsigned long long>(random()) << 32) ^ random() ^
                      static_cast<unsigned long long>(::getpid());
    char suffix[24];
    // One dot, 16 digits, ".tmp" and the closing null take 22 of the 24 bytes.
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", draw);
    failure.temporary = target;
    failure.temporary += suffix;
    fd = ::open(failure.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(rules.mode));
    // Only a name already taken is worth another draw; other errors would come back each time.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(failure, Step::CreateTemporary);
  // fsync comes before the rename, so that after a crash the name does not stand for bytes that
  // never reached the disk.
  const bool written = closeKeepingError(fd, writeAll(fd, bytes) && ::fsync(fd) == 0);
  const bool renamed = written && ::rename(failure.temporary.c_str(), target.c_str()) == 0;
  if (!renamed) {
    // Called before unlink, which could change errno.
    fail(failure, written ? Step::Rename : Step::Write);
    ::unlink(failure.temporary.c_str());
    return false;
  }
  syncFolder(dir);
  return true;
}

bool replaceFile(const fs::path& file, std::string_view text, ReplaceFailure& failure,
                 ReplaceRules rules) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  return replaceFile(file, std::span(bytes, text.size()), failure, rules);
}

bool isReplaceTemporary(std::string_view s, std::string_view* name) {
  constexpr std::string_view kEnd = ".tmp";
  // 17 is the dot and the 16 digits: "skips.0123456789abcdef.tmp" yields "skips". Capital hex
  // digits are refused, as %016llx writes small ones.
  if (s.size() < 17 + kEnd.size() || s.substr(s.size() - kEnd.size()) != kEnd) return false;
  s.remove_suffix(kEnd.size());
  if (s[s.size() - 17] != '.' ||
      s.substr(s.size() - 16).find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    return false;
  }
  s.remove_suffix(17);
  // Nothing before the dot means no NAME; *name is left untouched whenever the answer is false.
  if (s.empty()) return false;
  if (name) *name = s;
  return true;
}

}  // namespace engine
