#pragma once
// The application descriptor (content/app/app.xml): the application's XML manifest, read
// as text. The game takes from it the version number, the runtime version (the last path
// segment of the root element's namespace) and, on iOS, the push environment (from the
// text itself).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class ApplicationDescriptor {
  public:
    static constexpr std::string_view FOLDER = "app";
    static constexpr std::string_view FILE_NAME = "app.xml";

    ApplicationDescriptor() = default;  // none could be read
    static ApplicationDescriptor fromText(std::string text);
    // The file's text; an unreadable file gives a descriptor that is not available.
    static ApplicationDescriptor load(const std::filesystem::path& file);
    // The descriptor of an application directory: <dir>/app/app.xml.
    static std::filesystem::path pathIn(const std::filesystem::path& applicationDirectory);

    bool available() const { return available_; }
    const std::string& text() const { return text_; }

    // The first text between "<versionNumber>" and "</versionNumber>" on one line (the
    // last closing tag of that line when it holds several), as a pattern
    // <versionNumber>(.*)</versionNumber> would take it; none when there is no such pair.
    std::optional<std::string> versionNumber() const;
    // The namespace of the root element (its xmlns, or xmlns:p for a root named p:…).
    std::optional<std::string> namespaceUri() const;
    // What follows the last "/" of the namespace ("51.1" of ".../application/51.1").
    std::optional<std::string> namespaceVersion() const;

  private:
    std::string text_;
    bool available_ = false;
};

}  // namespace rt
