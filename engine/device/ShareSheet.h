#pragma once
// The platform's share sheet: a text, an optional picture and an optional address handed to the
// device's sharing, which reports how it ended (completed, cancelled or failed) and then that it
// closed; also a file handed to one app, and whether an app is installed. A device without one has
// none installed in DeviceServices. Tests script one.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class BitmapData;

class ShareSheet {
  public:
    enum class Outcome { Completed, Cancelled, Failed, Closed };
    struct Report {
        Outcome outcome = Outcome::Closed;
        std::string activity;  // the chosen target, when the platform names it
        std::string error;     // for Failed
    };
    using Listener = std::function<void(const Report&)>;

    virtual ~ShareSheet() = default;
    virtual std::string version() const = 0;
    // Shows the sheet; throws std::runtime_error when the platform cannot open it.
    virtual void share(const std::string& text, std::shared_ptr<BitmapData> image,
                       const std::string& url) = 0;

    // A file handed to one app: its package (or bundle) name, the file's type identifier and the
    // sheet's title and text. Throws std::runtime_error when the platform cannot.
    struct FileOptions {
        std::string packageName;
        std::string typeIdentifier;
        std::string title;
        std::string text;
    };
    virtual void shareFile(const std::filesystem::path& /*file*/, const FileOptions& /*options*/) {
        throw std::runtime_error("this share sheet cannot hand files to an app");
    }
    // Whether an app is installed, asked by its package name (Android) and its URL scheme (iOS).
    virtual bool isAppInstalled(const std::string& /*packageName*/, const std::string& /*urlScheme*/) const {
        return false;
    }

    void setListener(Listener listener) { listener_ = std::move(listener); }

  protected:
    void report(const Report& r) {
        if (listener_) listener_(r);
    }

  private:
    Listener listener_;
};

// A sheet for tests: records each share and reports what the test tells it.
class ScriptedShareSheet : public ShareSheet {
  public:
    struct Shared {
        std::string text;
        std::shared_ptr<BitmapData> image;
        std::string url;
    };

    std::string version() const override { return "scripted"; }
    void share(const std::string& text, std::shared_ptr<BitmapData> image, const std::string& url) override {
        if (!failOpen.empty()) throw std::runtime_error(failOpen);
        shared.push_back({text, std::move(image), url});
    }
    struct SharedFile {
        std::filesystem::path file;
        FileOptions options;
    };
    void shareFile(const std::filesystem::path& file, const FileOptions& options) override {
        if (!failOpen.empty()) throw std::runtime_error(failOpen);
        sharedFiles.push_back({file, options});
    }
    bool isAppInstalled(const std::string& packageName, const std::string& urlScheme) const override {
        askedApps.push_back({packageName, urlScheme});
        return installed;
    }
    // The player's answer: the outcome, then the close.
    void finish(Outcome outcome, std::string activity = {}, std::string error = {}) {
        report({outcome, activity, error});
        report({Outcome::Closed, std::move(activity), {}});
    }

    std::vector<Shared> shared;
    std::vector<SharedFile> sharedFiles;
    // What isAppInstalled was asked (package name, URL scheme), and its answer.
    mutable std::vector<std::pair<std::string, std::string>> askedApps;
    bool installed = false;
    std::string failOpen;  // set: opening throws this message
};

}  // namespace rt
