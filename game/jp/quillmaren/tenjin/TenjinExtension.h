#pragma once
// The game's face of the attribution extension "jp.quillmaren.Tenjin": each operation calls one
// native function by name; before setup, and on a device without the extension, every call does
// nothing. Only iOS and Android have it.
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class ExtensionContext;
class Runtime;
}  // namespace rt

namespace quillmaren::tenjin {

struct TenjinAppStoreType {
    static constexpr const char* UNSPECIFIED = "unspecified";
    static constexpr const char* GOOGLEPLAY = "googleplay";
    static constexpr const char* AMAZON = "amazon";
    static constexpr const char* OTHER = "other";
};

class TenjinExtension {
  public:
    static constexpr std::string_view EXTENSION_ID = "jp.quillmaren.Tenjin";

    static TenjinExtension& service(rt::Runtime& rt);
    static bool isSupported();
    static std::string extensionVersion();

    explicit TenjinExtension(rt::Runtime& rt);
    ~TenjinExtension();

    void setup(const std::string& apiKey);
    void setAppStoreType(const std::string& storeType);
    void debugLogs();
    void optIn();
    void optOut();
    bool optInOutUsingCMP();
    void connect();
    void eventWithName(const std::string& name);
    void eventWithNameAndValue(const std::string& name, int value);
    void updatePostbackConversionValue(int value, const std::string& coarseValue = "medium",
                                       bool lockWindow = false);
    void dispose();

  private:
    template <class... A>
    void callNative(const char* function, A&&... args);

    rt::Runtime& rt_;
    std::shared_ptr<rt::ExtensionContext> context_;
};

}  // namespace quillmaren::tenjin
