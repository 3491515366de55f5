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

/// The mail and text-message composers: on a desktop they open through mailto: and sms: URLs.
class Composer {
 public:
  Composer(Console& console, UrlOpener* opener) : console_(console), opener_(opener) {}
  void mail(const MailMessage& m);
  void sms(std::string_view body);

 private:
  void open(const std::string& url);
  Console& console_;
  UrlOpener* opener_;
};

}  // namespace engine
