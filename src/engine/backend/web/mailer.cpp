#include "engine/backend/web/mailer.hpp"

#include "engine/backend/web/js.hpp"

namespace engine::web {

bool Mailer::compose(const MailMessage& m) {
  // The one attachment the game sends is the picture of what the screen shows.
  if (m.attachments.empty()) return false;
  return zorelle_share_files(m.subject.c_str(), m.body.c_str(),
                             m.attachments.front().filename.c_str()) != 0;
}

}  // namespace engine::web
