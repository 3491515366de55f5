#pragma once
#include "engine/share/composer.hpp"

namespace engine::web {

/// Where the browser can share files (a phone's share sheet), the invitation goes there with
/// its subject, body and a picture of the screen as its attachment; elsewhere it is left to the
/// mailto: link.
class Mailer : public MailComposer {
 public:
  bool compose(const MailMessage& m) override;
};

}  // namespace engine::web
