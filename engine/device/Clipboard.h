#pragma once
// The system clipboard for plain text: SDL's while its video subsystem is up, else a text
// kept in memory (headless runs and tests).
#include <string>

namespace rt {

class Clipboard {
  public:
    void setText(const std::string& text);
    std::string text() const;

  private:
    std::string memory_;
};

}  // namespace rt
