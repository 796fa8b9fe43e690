#pragma once
// Opens addresses with the desktop's opener (xdg-open): the program is started directly
// with the address as its one argument, never through a shell, so nothing in the address
// is interpreted. The child is reaped in the background.
#include <string>

#include "engine/device/UrlLauncher.h"

namespace rt {

class SpawnUrlLauncher : public UrlLauncher {
  public:
    // A program name is looked up on PATH; a path is used as it is.
    explicit SpawnUrlLauncher(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool open(const std::string& url) override;

  private:
    std::string program_;
};

}  // namespace rt
