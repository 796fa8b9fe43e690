#include "engine/net/WebService.h"

#include "engine/net/CurlTransport.h"

namespace rt {

WebService::~WebService() {
    if (transport_) transport_->detach();
}

WebService& WebService::of(Runtime& rt) {
    if (auto* s = rt.findService<WebService>()) return *s;
    return rt.provide(std::make_shared<WebService>(rt));
}

std::shared_ptr<WebTransport> WebService::transport() {
    if (!transport_) setTransport(CurlTransport::create());
    return transport_;
}

void WebService::holdClock(Runtime& rt, int64_t clockMs) {
    auto* service = rt.findService<WebService>();
    if (!service || !service->transport_) return;
    service->transport_->holdClock(clockMs);
}

void WebService::setTransport(std::shared_ptr<WebTransport> transport) {
    if (transport_ == transport) return;
    if (transport_) transport_->detach();
    transport_ = std::move(transport);
    if (transport_) transport_->attach(runtime_);
}

}  // namespace rt
