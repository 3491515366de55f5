#pragma once
#include "engine/share/composer.hpp"

namespace engine::web {

/// Opens mailto: and sms: links from the page, which hands them to the phone's composers.
class UrlOpener : public engine::UrlOpener {
 public:
  void open(const std::string& url) override;
  /// "sms:?&body=" is the one form that opens the composer with its text on both major phone
  /// systems (one reads "?body=", the other "&body=").
  std::string form(const std::string& url) const override;
};

}  // namespace engine::web
