#include "system/ServerAccess/MyDB.h"

#include <charconv>

#include "corvane/utility/Random.h"
#include "corvane/utility/Str.h"
#include "engine/net/HTTPStatusEvent.h"
#include "engine/net/URLVariables.h"

namespace {

int64_t readInt(const SaveKeyAccess& so, std::string_view key) {
    auto v = so.get ? so.get(key) : std::nullopt;
    if (!v) return 0;
    int64_t n = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
    return ec == std::errc() && end == v->data() + v->size() ? n : 0;
}

}  // namespace

std::shared_ptr<MyDB> MyDB::create(rt::Runtime& rt, Settings settings) {
    return std::make_shared<MyDB>(Private{}, rt, std::move(settings));
}

MyDB::MyDB(Private, rt::Runtime& rt, Settings settings) : rt_(rt), settings_(std::move(settings)) {}

MyDB::~MyDB() {
    if (timeout_) rt_.timers().cancel(timeout_);
    if (loader_) {
        loader_->removeAllEventListeners();
        loader_->close();
    }
}

std::string MyDB::todayLabel() const {
    const rt::DateParts d = rt_.calendar().toParts(rt_.clock().unixMs());
    return corvane::Str::zeroPadding(d.year, 4) + "-" + corvane::Str::zeroPadding(d.month + 1, 2) + "-" +
           corvane::Str::zeroPadding(d.day, 2);
}

void MyDB::_install(const SaveKeyAccess& so) {
    if (install_chu == 1) return;
    install_chu = 1;
    so_ = so;

    const std::string today = todayLabel();
    std::string mode;
    std::string installDate;
    if (readInt(so_, "install") == 1) {
        std::string active = so_.get ? so_.get("active_label").value_or("undefined") : "undefined";
        installDate = so_.get ? so_.get("install_date_label").value_or("") : "";
        if (active == today || installDate.empty()) return;
        mode = "act";
    } else {
        mode = "ini";
    }

    // The stored install date may come from an imported save: every value is encoded.
    rt::URLVariables q;
    q.append("ram", std::to_string(corvane::Random::range(rt_.random(), 1, 99999)));
    q.append("os", std::to_string(settings_.os));
    q.append("mode", mode);
    q.append("app_id", std::to_string(settings_.appId));
    if (mode == "act") q.append("install_date", installDate);
    rt::URLRequest request("https://" + settings_.domain + "/install/" + settings_.appPrefix +
                           "_install.php?" + q.toString());
    request.timeoutMs = 0;

    loader_ = rt::URLLoader::create(rt_);
    std::weak_ptr<MyDB> weak = weak_from_this();
    status_ = -1;
    loader_->addEventListener(rt::EventType::HTTP_STATUS, [weak](rt::Event& e) {
        if (auto self = weak.lock()) self->status_ = static_cast<rt::HTTPStatusEvent&>(e).status;
    });
    loader_->addEventListener(rt::EventType::COMPLETE, [weak](rt::Event&) {
        if (auto self = weak.lock()) self->onComplete();
    });
    for (auto type : {rt::EventType::IO_ERROR, rt::EventType::SECURITY_ERROR}) {
        loader_->addEventListener(type, [weak](rt::Event&) {
            if (auto self = weak.lock()) self->finish();
        });
    }
    timeout_ = rt_.timers().setTimeout(TIMEOUT_MS, shared_from_this(), [weak] {
        if (auto self = weak.lock()) {
            self->timeout_ = 0;
            self->finish();
        }
    });
    try {
        loader_->load(request);
    } catch (const std::exception&) {
        finish();
    }
}

void MyDB::onComplete() {
    // Only a 2xx answer means the server took the report; a redirect or an error page did not.
    if (status_ < 200 || status_ > 299) {
        finish();
        return;
    }
    const std::string label = todayLabel();
    if (readInt(so_, "install") == 0) {
        if (so_.setInt) so_.setInt("install", 1);
        if (so_.setText) so_.setText("install_date_label", label);
    }
    if (so_.setText) so_.setText("active_label", label);
    if (so_.flush) so_.flush();
    finish();
}

void MyDB::finish() {
    install_chu = 0;
    if (timeout_) {
        rt_.timers().cancel(timeout_);
        timeout_ = 0;
    }
    if (loader_) {
        auto l = std::move(loader_);
        l->removeAllEventListeners();
        l->close();
    }
}
