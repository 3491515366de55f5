#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/share/composer.hpp"

namespace engine::sdl {

/// The desktop's mail program through xdg-email, which takes attachments where a mailto: URL
/// cannot. An image attachment from the documents folder is a picture of the screen as it is
/// when the mail is asked for, written there first.
class DesktopMailer : public MailComposer {
 public:
  /// Writes a PNG of what the screen shows now, replacing the file whole (never through a link);
  /// false if it could not.
  using Picture = std::function<bool(const std::filesystem::path&)>;

  /// `searchPath` is where xdg-email is looked for (a PATH value); `diagnostics` gets one line
  /// for each attachment that could not be made.
  DesktopMailer(std::filesystem::path documents, Picture picture, std::string searchPath,
                std::ostream& diagnostics);

  /// False when there is no xdg-email to run, so that the caller opens a mailto: URL.
  bool compose(const MailMessage& m) override;

 private:
  /// The file to attach, written first if it is the screen's picture; none if it cannot be.
  std::optional<std::filesystem::path> prepare(const Attachment& a);

  std::filesystem::path documents_;
  Picture picture_;
  std::string searchPath_;
  std::ostream& diagnostics_;
};

}  // namespace engine::sdl
