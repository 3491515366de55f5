#pragma once
#include <string>

#include "engine/display/node.hpp"
#include "engine/share/composer.hpp"
#include "quiz/catalogue.hpp"

namespace zorelle {

class Game;

/// The invitation that the mail button sends.
engine::MailMessage inviteMail(const Catalogue& texts, const std::string& storeLink);
/// The invitation that the text-message button sends.
std::string inviteText(const Catalogue& texts, const std::string& storeLink);

/// Adds the mail and text-message buttons to the title screen.
void addShareButtons(Game& game, engine::Group& view);

}  // namespace zorelle
