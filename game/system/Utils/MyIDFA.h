#pragma once
// The advertising identifier, fetched by the opt-in chain; none on the desktop.
#include <optional>
#include <string>

class MyIDFA {
  public:
    std::optional<std::string> idfa;
};
