/*
 * Sends mail and text messages out of the program, as URLs or through the platform's mail program.
 * mail tries the mailer first and falls back to a mailto: URL; poll does the same later for
 * messages whose program failed. The URL is built from percent-encoded parts, then passes through
 * open, which traces it and hands it to the opener if there is one.
 */
#include "engine/share/composer.hpp"

namespace engine {

std::string percentEncode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, since a negative char would give a negative index into kHex below.
  for (const unsigned char c : s) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits, then low: a space, 0x20, becomes %20.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

namespace {
std::string joinEncoded(const std::vector<std::string>& to) {
  std::string out;
  for (const auto& r : to) {
    // The separating comma stays bare, while one inside an address becomes %2C.
    if (!out.empty()) out += ',';
    out += percentEncode(r);
  }
  return out;
}
}  // namespace

std::string mailtoUrl(const MailMessage& m) {
  return "mailto:" + joinEncoded(m.to) + "?subject=" + percentEncode(m.subject) +
         "&body=" + percentEncode(m.body);
}

std::string smsUrl(const std::vector<std::string>& to, std::string_view body) {
  return "sms:" + joinEncoded(to) + "?body=" + percentEncode(body);
}

void Composer::open(const std::string& url) {
  const std::string opened = opener_ ? opener_->form(url) : url;
  console_.trace("open " + opened);
  if (opener_) opener_->open(opened);
}

void Composer::mail(const MailMessage& m) {
  std::string to;
  for (const auto& r : m.to) to += (to.empty() ? "" : ",") + r;
  std::string attach;
  for (const auto& a : m.attachments) attach += (attach.empty() ? "" : ",") + a.filename;
  console_.trace("mail to=" + quoted(to) + " subject=" + quoted(m.subject) +
                 " body=" + quoted(m.body) + " attach=" + quoted(attach));
  if (mailer_ && mailer_->compose(m)) return;
  open(mailtoUrl(m));
}

void Composer::poll() {
  if (!mailer_ || !mailer_->waiting()) return;
  for (const auto& m : mailer_->failedSince()) open(mailtoUrl(m));
}

void Composer::sms(std::string_view body) {
  console_.trace("sms body=" + quoted(body));
  open(smsUrl({}, body));
}

}  // namespace engine
