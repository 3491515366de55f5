/*
 * Fills the settings from constants fixed at build time, as starting values.
 */
#include "game/settings.hpp"

#include "game/build_settings.hpp"

namespace zorelle {

Settings::Settings()
    : advertAppIdAndroid(build::kAdvertAppIdAndroid),
      advertAppIdOther(build::kStoreAppId),
      storeLink(build::kStoreLink) {}

}  // namespace zorelle
