#pragma once
// The smallest desktop stub, kept as the pattern the real ones follow: it installs itself
// under its id, answers its functions from a DesktopStub table and reports a status event.
//   "rt.desktop.Echo.Echo"(value)  answers its argument (null without one);
//   "rt.desktop.Echo.Ping"(text)   answers true and reports the status "pong" with the
//                                       text as level, in the next frame.
#include <string_view>

namespace rt {

class ExtensionRegistry;

class EchoStub {
  public:
    static constexpr std::string_view ID = "rt.desktop.Echo";
    static void install(ExtensionRegistry& registry);
};

}  // namespace rt
