#include "scenes/start/share.hpp"

#include "game/build.hpp"
#include "game/game.hpp"

namespace zorelle {

engine::MailMessage inviteMail(const Catalogue& texts, const std::string& storeLink) {
  engine::MailMessage m;
  m.to = {""};
  m.subject = texts[Text::MailSubject];
  m.body = texts.fill(Text::MailBody, {{"link", storeLink}});
  // A picture of the screen as it is when the mail goes out: the mail program writes it under
  // this name into the game's own documents folder before attaching it. A mailto: link carries
  // no attachment.
  m.attachments = {{"Screenshot.png", "documents", "image"}};
  return m;
}

std::string inviteText(const Catalogue& texts, const std::string& storeLink) {
  return texts.fill(Text::TextBody, {{"link", storeLink}});
}

void addShareButtons(Game& game, engine::Group& view) {
  const double w = game.w, h = game.h;
  auto click = [&game] { game.rt.audio.play(game.click); };
  auto sendMail = onPhases(
      click, [&game] { game.rt.composer.mail(inviteMail(game.texts, game.settings.storeLink)); });
  auto sendText = onPhases(
      click, [&game] { game.rt.composer.sms(inviteText(game.texts, game.settings.storeLink)); });
  auto mail = addButton(view, "email", "email.png", w - 120, h - 305, 70, 70, sendMail);
  describe(*mail, engine::Role::Button, game.texts[Text::InviteByMail]);
  auto text = addButton(view, "text", "text.png", w - 120, h - 165, 70, 70, sendText);
  describe(*text, engine::Role::Button, game.texts[Text::InviteByText]);
}

}  // namespace zorelle
