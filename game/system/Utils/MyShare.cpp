#include "system/Utils/MyShare.h"

#include "Main.h"
#include "engine/core/Runtime.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"

namespace {

const char* outcomeName(rt::ShareSheet::Outcome o) {
    switch (o) {
        case rt::ShareSheet::Outcome::Completed:
            return "completed";
        case rt::ShareSheet::Outcome::Cancelled:
            return "cancelled";
        case rt::ShareSheet::Outcome::Failed:
            return "failed";
        case rt::ShareSheet::Outcome::Closed:
            return "closed";
    }
    return "";
}

}  // namespace

MyShare::MyShare() : SystemBaseClass("MyShare") {
    if (rt::Runtime* rt = rt::Runtime::currentOrNull()) sheet_ = GameDevice::of(*rt).shareSheet();
    logInfo(std::string("MyShare Ver.") + VERSION + " / " + (sheet_ ? sheet_->version() : std::string("-")));
    if (!sheet_) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    sheet_->setListener([this](const rt::ShareSheet::Report& r) {
        logDebug(std::string("shareEventHandler() @ ") + outcomeName(r.outcome) + " activity: " + r.activity +
                 " error: " + r.error);
        if (r.outcome == rt::ShareSheet::Outcome::Closed) resume();
    });
}

MyShare::~MyShare() {
    if (sheet_) sheet_->setListener(nullptr);
}

void MyShare::resume() {
    if (MainShori::instance) MainShori::instance->activate(true);
}

void MyShare::shareStrImage(const std::string& msg, std::shared_ptr<rt::BitmapData> img,
                            const std::string& url) {
    logDebug("shareStrImage() @ msg: " + msg + " img: " + (img ? "あり" : "なし") + " url: " + url);
    if (!sheet_) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    if (MainShori::instance) MainShori::instance->deactivate(true);
    try {
        sheet_->share(msg, std::move(img), url);
    } catch (const std::exception& e) {
        logError(std::string("toShare でERROR発生") + e.what());
        // No close will follow a sheet that never opened: the game goes on at once.
        resume();
    }
}

void MyShare::_send_for_image(const std::string& _msg, std::shared_ptr<rt::BitmapData> _img) {
    std::string text = _msg;
    if (Main::running()) {
        const Main& root = Main::root();
        text = root.appName + "\n" + _msg + "\nアプリ→https://" + root.domain + "/" + root.scheme;
    }
    shareStrImage(text, std::move(_img));
}

void MyShare::_send_for_movie(const std::string&, const std::string&) {
    logWarning("_send_for_movie() @ 現在この機能は使われていません");
}
