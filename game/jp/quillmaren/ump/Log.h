#pragma once
// The consent interface's own log, written as the base library writes its lines: "[" + the
// class name + "] " + the text, with "<WARNING> " or "<ERROR> " before warnings and errors. The
// class name is "unknown" until the interface is first made, then "UMP".
#include <string>
#include <string_view>

namespace quillmaren::ump {

class Log {
  public:
    static void setClassName(std::string name);
    static const std::string& className();
    static void i(std::string_view text);
    static void w(std::string_view text);
    static void e(std::string_view text);
};

}  // namespace quillmaren::ump
