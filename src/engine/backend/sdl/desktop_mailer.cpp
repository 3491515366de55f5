#include "engine/backend/sdl/desktop_mailer.hpp"

#include <ostream>

#include "engine/backend/sdl/process.hpp"

namespace engine::sdl {

DesktopMailer::DesktopMailer(std::filesystem::path documents, Picture picture,
                             std::string searchPath, std::ostream& diagnostics)
    : documents_(std::move(documents)),
      picture_(std::move(picture)),
      searchPath_(std::move(searchPath)),
      diagnostics_(diagnostics) {}

std::optional<std::filesystem::path> DesktopMailer::prepare(const Attachment& a) {
  // Only a plain file name in the documents folder: a name can never reach another folder.
  const std::filesystem::path name(a.filename);
  if (a.folder != "documents" || name.empty() || name != name.filename() || name == "." ||
      name == "..") {
    diagnostics_ << "zorelle: not attaching " << quoted(a.filename) << ": not a file name in the "
                 << "documents folder\n";
    return std::nullopt;
  }
  if (documents_.empty()) {  // never the current folder
    diagnostics_ << "zorelle: not attaching " << quoted(a.filename)
                 << ": there is no documents folder\n";
    return std::nullopt;
  }
  const auto file = documents_ / name;
  std::error_code ec;
  if (a.type != "image") {
    // xdg-email would refuse the whole mail for one missing file.
    if (std::filesystem::is_regular_file(file, ec)) return file;
    diagnostics_ << "zorelle: not attaching " << file.string() << ": no such file\n";
    return std::nullopt;
  }
  // The picture replaces the old one whole (a mail program may still be reading it), under the
  // game's own name only: nothing planted beside it or under it is followed or waited on.
  std::filesystem::create_directories(documents_, ec);
  if (ec || !picture_ || !picture_(file)) {
    diagnostics_ << "zorelle: cannot write the invitation's picture " << file.string()
                 << "; the mail opens without it\n";
    return std::nullopt;
  }
  return file;
}

bool DesktopMailer::compose(const MailMessage& m) {
  const auto program = findProgram("xdg-email", searchPath_);
  if (program.empty()) return false;
  std::vector<std::string> args{"--utf8"};
  for (const auto& a : m.attachments) {
    if (auto file = prepare(a)) args.insert(args.end(), {"--attach", file->string()});
  }
  // xdg-email refuses an empty subject or body; it is then left out.
  if (!m.subject.empty()) args.insert(args.end(), {"--subject", m.subject});
  if (!m.body.empty()) args.insert(args.end(), {"--body", m.body});
  // --to takes the address as it is, where a bare argument could be read as an option. An empty
  // recipient is an empty field, which xdg-email would refuse.
  for (const auto& r : m.to) {
    if (!r.empty()) args.insert(args.end(), {"--to", r});
  }
  auto started = Child::start(program, args, searchPath_);
  if (!started) return false;
  running_.push_back({std::move(*started), m});
  return true;
}

std::vector<MailMessage> DesktopMailer::failedSince() {
  std::vector<MailMessage> failed;
  for (auto it = running_.begin(); it != running_.end();) {
    const auto status = it->program.ended();
    if (!status) {
      ++it;
      continue;
    }
    if (*status != 0) {
      diagnostics_ << "zorelle: xdg-email ended with status " << *status
                   << "; the mail opens through a mailto: link instead"
                   << (it->message.attachments.empty() ? "" : ", without the picture") << '\n';
      failed.push_back(std::move(it->message));
    }
    it = running_.erase(it);
  }
  return failed;
}

}  // namespace engine::sdl
