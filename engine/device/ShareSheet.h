#pragma once
// The platform's share sheet: a text, an optional picture and an optional address handed to the
// device's sharing, which reports how it ended (completed, cancelled or failed) and then that it
// closed. A device without one has none installed in DeviceServices. Tests script one.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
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
    // The player's answer: the outcome, then the close.
    void finish(Outcome outcome, std::string activity = {}, std::string error = {}) {
        report({outcome, activity, error});
        report({Outcome::Closed, std::move(activity), {}});
    }

    std::vector<Shared> shared;
    std::string failOpen;  // set: opening throws this message
};

}  // namespace rt
