#pragma once
#include <iosfwd>
#include <string>
#include <utility>

#include "engine/share/composer.hpp"

namespace engine::sdl {

/// Opens URLs with the desktop's handler: xdg-open, looked for on the absolute folders of a
/// PATH value only and run with an argument list, never a shell.
class SystemUrlOpener : public UrlOpener {
 public:
  /// `searchPath` is where xdg-open is looked for (a PATH value); `diagnostics` gets one line
  /// the first time a URL cannot be handed to it.
  SystemUrlOpener(std::string searchPath, std::ostream& diagnostics)
      : searchPath_(std::move(searchPath)), diagnostics_(diagnostics) {}

  void open(const std::string& url) override;

 private:
  std::string searchPath_;
  std::ostream& diagnostics_;
  bool said_ = false;
};

}  // namespace engine::sdl
