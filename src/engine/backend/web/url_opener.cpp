/*
 * Passes the address unchanged to the page's script through `zorelle_open_url`.
 */
#include "engine/backend/web/url_opener.hpp"

#include "engine/backend/web/js.hpp"

namespace engine::web {

void UrlOpener::open(const std::string& url) {
  zorelle_open_url(url.c_str());
}

}  // namespace engine::web
