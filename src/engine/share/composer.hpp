#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.hpp"

namespace engine {

/// Hands a URL to the system (a mail or messaging program); the result is not examined.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void open(const std::string& url) = 0;
  /// The link as this platform opens it (and its trace line says), where it needs another form.
  virtual std::string form(const std::string& url) const { return url; }
};

/// A file to attach to a mail.
struct Attachment {
  std::string filename;
  std::string folder;  ///< "documents": the app's own documents folder
  std::string type;    ///< "image"
};

struct MailMessage {
  std::vector<std::string> to;
  std::string subject;
  std::string body;
  std::vector<Attachment> attachments;
};

/// Percent-encodes everything but the unreserved characters (RFC 3986), byte by byte.
std::string percentEncode(std::string_view s);
/// mailto: URL with subject and body (RFC 6068). A URL cannot carry attachments.
std::string mailtoUrl(const MailMessage& m);
/// sms: URL with a body (RFC 5724).
std::string smsUrl(const std::vector<std::string>& to, std::string_view body);

/// A platform's own mail program, which can carry attachments where a mailto: URL cannot.
class MailComposer {
 public:
  virtual ~MailComposer() = default;
  /// True when a native composer took the message (attachments included).
  virtual bool compose(const MailMessage& m) = 0;
  /// Messages it took whose program has failed since, each once: they go out as mailto: URLs.
  virtual std::vector<MailMessage> failedSince() { return {}; }
  /// Whether a program it started may still fail, so that the loop asks failedSince() again.
  virtual bool waiting() const { return false; }
};

/// The mail and text-message composers: the platform's mail program where it has one that takes
/// the message, otherwise mailto: and sms: URLs.
class Composer {
 public:
  Composer(Console& console, UrlOpener* opener, MailComposer* mailer = nullptr)
      : console_(console), opener_(opener), mailer_(mailer) {}
  void mail(const MailMessage& m);
  void sms(std::string_view body);
  /// Opens as mailto: URLs the mails whose program has failed since it took them. The backend's
  /// loop calls it, often enough while waiting() holds; it never blocks.
  void poll();
  bool waiting() const { return mailer_ && mailer_->waiting(); }

 private:
  void open(const std::string& url);
  Console& console_;
  UrlOpener* opener_;
  MailComposer* mailer_;
};

}  // namespace engine
