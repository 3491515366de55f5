#pragma once
#include "engine/share/composer.hpp"

namespace engine::web {

/// Opens mailto: and sms: links from the page, which hands them to the phone's composers.
class UrlOpener : public engine::UrlOpener {
 public:
  void open(const std::string& url) override;
};

}  // namespace engine::web
