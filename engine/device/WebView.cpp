/*
 * Passes web view events to their listeners, counts the views held so that the platform service
 * starts with the first and ends with the last, and plays a scripted view for tests. The scripted
 * view's finish, fail and navigate build events and send them through the same dispatch that
 * serves registered listeners.
 */
#include "engine/device/WebView.h"

#include <algorithm>

namespace rt {

WebView::ListenerId WebView::addEventListener(EventKind kind, Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, Entry{kind, std::move(listener)});
    return id;
}

void WebView::removeEventListener(ListenerId id) {
    listeners_.erase(id);
}

void WebView::dispatch(Event& e) {
    // Ids are gathered before any call, so a listener may add or remove others without upsetting
    // the loop, and one added now waits for the next event. Ids grow and the map sorts by them,
    // which gives the order of adding.
    std::vector<ListenerId> ids;
    for (const auto& [id, entry] : listeners_)
        if (entry.kind == e.kind) ids.push_back(id);
    for (ListenerId id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        Listener fn = it->second.listener;  // the listener may remove itself
        fn(e);
    }
}

std::shared_ptr<WebView> WebViewService::create(const Rectangle& devicePixels) {
    if (held_.empty()) start();
    std::shared_ptr<WebView> view = make(devicePixels);
    held_.push_back(view.get());
    return view;
}

void WebViewService::release(const std::shared_ptr<WebView>& view) {
    auto it = std::find(held_.begin(), held_.end(), view.get());
    if (!view || it == held_.end()) return;
    // The view is forgotten before it is hidden, so a release called again from within the next
    // steps finds nothing and returns.
    held_.erase(it);
    view->setVisible(false);
    releaseView(*view);
    if (held_.empty()) end();
}

void ScriptedWebView::loadURL(const std::string& url) {
    if (!failLoad.empty()) throw std::runtime_error(failLoad);
    loads.push_back(url);
    location_ = url;
    title_.clear();
}

void ScriptedWebView::finish(const std::string& title) {
    title_ = title;
    Event e;
    e.kind = EventKind::Complete;
    e.location = location_;
    dispatch(e);
}

void ScriptedWebView::fail(const std::string& error) {
    Event e;
    e.kind = EventKind::Error;
    e.location = location_;
    e.error = error;
    dispatch(e);
}

bool ScriptedWebView::navigate(const std::string& url) {
    Event changing;
    changing.kind = EventKind::LocationChanging;
    changing.location = url;
    dispatch(changing);
    // A cancelled move returns before location_ and loads are touched, and no LocationChange
    // follows.
    if (changing.cancelled()) return false;
    location_ = url;
    loads.push_back(url);
    Event changed;
    changed.kind = EventKind::LocationChange;
    changed.location = url;
    dispatch(changed);
    return true;
}

std::vector<std::shared_ptr<ScriptedWebView>> ScriptedWebViewService::live() const {
    std::vector<std::shared_ptr<ScriptedWebView>> out;
    for (const auto& v : made)
        if (!v->released) out.push_back(v);
    return out;
}

std::shared_ptr<WebView> ScriptedWebViewService::make(const Rectangle& r) {
    auto view = std::make_shared<ScriptedWebView>();
    view->setViewPort(r);
    made.push_back(view);
    return view;
}

}  // namespace rt
