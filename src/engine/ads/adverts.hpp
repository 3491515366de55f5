#pragma once
#include <string>

#include "engine/core/console.hpp"

namespace engine {

/// The advert service. No advert network is reachable from a desktop, so this layer records
/// the requests (and traces them); the game never waits for or looks at an outcome.
class Adverts {
 public:
  explicit Adverts(Console& console) : console_(console) {}

  void init(const std::string& provider, const std::string& appId);
  void show();

  const std::string& provider() const { return provider_; }
  const std::string& appId() const { return appId_; }
  int shown() const { return shown_; }

 private:
  Console& console_;
  std::string provider_, appId_;
  int shown_ = 0;
};

}  // namespace engine
