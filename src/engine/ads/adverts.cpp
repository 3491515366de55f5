/*
 * Keeps advert requests as fields and trace lines; an empty provider leaves initialised() false.
 */
#include "engine/ads/adverts.hpp"

namespace engine {

void Adverts::init(const std::string& provider, const std::string& appId) {
  provider_ = provider;
  appId_ = appId;
  console_.trace("advert init " + quoted(provider) + " " + quoted(appId));
}

void Adverts::show() {
  ++shown_;
  console_.trace("advert show");
}

}  // namespace engine
