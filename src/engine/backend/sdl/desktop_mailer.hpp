#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/process.hpp"
#include "engine/share/composer.hpp"

namespace engine::sdl {

/// The desktop's mail program through xdg-email, which takes attachments where a mailto: URL
/// cannot. xdg-email runs beside the game; one that ends in failure (no mail program it can
/// reach, say) hands its mail back to go out as a mailto: link. An image attachment from the
/// documents folder is a picture of the screen as it is when the mail is asked for, written there
/// first.
class DesktopMailer : public MailComposer {
 public:
  /// Writes a PNG of what the screen shows now, replacing the file whole (never through a link);
  /// false if it could not.
  using Picture = std::function<bool(const std::filesystem::path&)>;

  /// `documents` is the documents folder (empty: none, nothing is attached); `searchPath` is where
  /// xdg-email is looked for (a PATH value); `diagnostics` gets one line for each attachment that
  /// could not be made.
  DesktopMailer(std::filesystem::path documents, Picture picture, std::string searchPath,
                std::ostream& diagnostics);

  /// False when there is no xdg-email to run, so that the caller opens a mailto: URL.
  bool compose(const MailMessage& m) override;
  /// The mails whose xdg-email has since ended in failure, each said in one line.
  std::vector<MailMessage> failedSince() override;
  bool waiting() const override { return !running_.empty(); }

 private:
  struct Running {
    Child program;
    MailMessage message;
  };

  /// The file to attach, written first if it is the screen's picture; none if it cannot be.
  std::optional<std::filesystem::path> prepare(const Attachment& a);

  std::filesystem::path documents_;
  Picture picture_;
  std::string searchPath_;
  std::ostream& diagnostics_;
  std::vector<Running> running_;
};

}  // namespace engine::sdl
