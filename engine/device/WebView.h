#pragma once
// Web pages the platform lays over the game: each WebView is a native view above the drawn
// stage, placed by a rectangle in device pixels and not part of the display tree. The views
// come from the device's one WebViewService, which counts its holders: releasing a view ends
// the platform's service only when no other view is left. A device without web views (the
// desktop) installs no service. Tests script one (ScriptedWebViewService).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geom/Geom.h"

namespace rt {

class WebView {
  public:
    enum class EventKind { Complete, LocationChange, LocationChanging, Error };
    struct Event {
        EventKind kind = EventKind::Complete;
        // LocationChanging: the address about to be loaded; LocationChange: the new one.
        std::string location;
        std::string error;  // Error: what failed
        // Only a LocationChanging event can be cancelled; cancelling keeps the view where it is.
        void preventDefault() {
            if (kind == EventKind::LocationChanging) cancelled_ = true;
        }
        bool cancelled() const { return cancelled_; }

      private:
        bool cancelled_ = false;
    };
    using Listener = std::function<void(Event&)>;
    using ListenerId = uint64_t;

    virtual ~WebView() = default;

    virtual void setViewPort(const Rectangle& devicePixels) = 0;
    virtual Rectangle viewPort() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    // Starts loading the address; throws std::runtime_error when the request cannot be made.
    virtual void loadURL(const std::string& url) = 0;
    virtual void stop() = 0;
    // The page now in the view: its title and its address.
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;

    ListenerId addEventListener(EventKind kind, Listener listener);
    void removeEventListener(ListenerId id);

  protected:
    // Hands the event to the listeners of its kind in the order they were added; a listener
    // removed meanwhile is skipped.
    void dispatch(Event& e);

  private:
    struct Entry {
        EventKind kind;
        Listener listener;
    };
    std::map<ListenerId, Entry> listeners_;
    ListenerId nextId_ = 1;
};

class WebViewService {
  public:
    virtual ~WebViewService() = default;

    // A new view at the rectangle (device pixels); it holds the service until released.
    std::shared_ptr<WebView> create(const Rectangle& devicePixels);
    // Hides and releases the view; the last release ends the platform's service, the next
    // create starts it again. Releasing a view twice, or one of another service, does nothing.
    void release(const std::shared_ptr<WebView>& view);
    // The views made and not yet released.
    int holders() const { return static_cast<int>(held_.size()); }

  protected:
    virtual std::shared_ptr<WebView> make(const Rectangle& devicePixels) = 0;
    virtual void releaseView(WebView& view) = 0;
    virtual void start() = 0;
    virtual void end() = 0;

  private:
    std::vector<WebView*> held_;
};

// A view for tests: loads are recorded and the test says how each ends.
class ScriptedWebView : public WebView {
  public:
    void setViewPort(const Rectangle& r) override { rect_ = r; }
    Rectangle viewPort() const override { return rect_; }
    void setVisible(bool v) override { visible_ = v; }
    bool visible() const override { return visible_; }
    void loadURL(const std::string& url) override;
    void stop() override { ++stops; }
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }

    // The page being loaded finishes with this title.
    void finish(const std::string& title);
    // Loading fails.
    void fail(const std::string& error = "load failed");
    // The page asks to go to the address; false when a listener cancelled it.
    bool navigate(const std::string& url);

    std::vector<std::string> loads;
    int stops = 0;
    bool released = false;
    std::string failLoad;  // set: loadURL throws this message

  private:
    Rectangle rect_;
    bool visible_ = true;
    std::string title_;
    std::string location_;
};

class ScriptedWebViewService : public WebViewService {
  public:
    std::vector<std::shared_ptr<ScriptedWebView>> made;
    int starts = 0;
    int ends = 0;
    // The views not released, oldest first.
    std::vector<std::shared_ptr<ScriptedWebView>> live() const;

  protected:
    std::shared_ptr<WebView> make(const Rectangle& r) override;
    void releaseView(WebView& view) override { static_cast<ScriptedWebView&>(view).released = true; }
    void start() override { ++starts; }
    void end() override { ++ends; }
};

}  // namespace rt
