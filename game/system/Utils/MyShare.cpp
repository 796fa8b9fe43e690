/*
 * Opens the device's share sheet and ties the game's suspension to it. openSuspended() deactivates
 * the game through MainShori and then opens the sheet; the listener set in the constructor
 * reactivates it on the Closed report. When opening throws, openSuspended() resumes the game
 * itself. Without a sheet, sharing calls end early.
 */
#include "system/Utils/MyShare.h"

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Runtime.h"
#include "engine/display/PngCodec.h"
#include "engine/storage/FileRef.h"
#include "engine/storage/Storage.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"

namespace {

// The switch has no default, so a compiler can warn when a new outcome lacks a name.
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
    // sheet_ stays null without a runtime as well as on a device that has no sheet.
    if (rt::Runtime* rt = rt::Runtime::currentOrNull()) sheet_ = GameDevice::of(*rt).shareSheet();
    logInfo(std::string("MyShare Ver.") + VERSION + " / " + (sheet_ ? sheet_->version() : std::string("-")));
    if (!sheet_) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    sheet_->setListener([this](const rt::ShareSheet::Report& r) {
        logDebug(std::string("shareEventHandler() @ ") + outcomeName(r.outcome) + " activity: " + r.activity +
                 " error: " + r.error);
        // Completed, Cancelled and Failed are only logged; the game stays suspended until Closed
        // arrives.
        if (r.outcome == rt::ShareSheet::Outcome::Closed) resume();
    });
}

MyShare::~MyShare() {
    // The listener captures this, and the shared sheet can outlive the service, so it must be
    // taken off here.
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
    // Capturing by reference is enough, because openSuspended() runs the function before it
    // returns.
    openSuspended([&] { sheet_->share(msg, img, url); });
}

void MyShare::openSuspended(const std::function<void()>& open) {
    // Suspended before the sheet opens, so that a Closed report that comes at once finds a
    // suspension to end.
    if (MainShori::instance) MainShori::instance->deactivate(true);
    try {
        open();
    } catch (const std::exception& e) {
        logError(std::string("toShare でERROR発生") + e.what());
        // No close will follow a sheet that never opened: the game goes on at once.
        resume();
    }
}

void MyShare::shareImage(std::shared_ptr<rt::BitmapData> img) {
    if (!sheet_) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    try {
        sheet_->share({}, std::move(img), {});
    } catch (const std::exception& e) {
        logError(std::string("shareImage() @ ERROR発生") + e.what());
    }
}

bool MyShare::isInstagram() const {
    // A true answer also proves that sheet_ is set, which shareInstagram() relies on when it uses
    // the sheet without a test of its own.
    return corvane::Device::isIos() && sheet_ &&
           sheet_->isAppInstalled("com.instagram.android", "instagram://");
}

void MyShare::shareInstagram(std::shared_ptr<rt::BitmapData> img) {
    if (!img || !isInstagram()) return;
    logDebug("インスタグラムが存在する");
    rt::Storage* storage = rt::Runtime::current().findService<rt::Storage>();
    // Every failure up to the written file returns before openSuspended(), so none of them leaves
    // the game suspended.
    if (!storage) return logError("shareInstagram() @ 保存先がないため共有できない。");
    auto file = storage->file(rt::FileRoot::Storage, INSTAGRAM_FILE);
    if (!file) return logError("shareInstagram() @ " + file.error().text());
    try {
        // A failed write comes back as a result, while an exception from the encoding or the write
        // goes to the catch below; both end in a log line.
        if (auto written = file->write(rt::encodeJpeg(*img, 100)); !written)
            return logError("shareInstagram() @ " + written.error().text());
    } catch (const std::exception& e) {
        return logError(std::string("shareInstagram() @ ") + e.what());
    }
    const std::filesystem::path path = file->path();
    openSuspended([&] {
        sheet_->shareFile(path, {"com.instagram.ios", "com.instagram.exclusivegram", "", ""});
    });
}

void MyShare::_send_for_image(const std::string& _msg, std::shared_ptr<rt::BitmapData> _img) {
    std::string text = _msg;
    // While Main is not running there is no title or address to add, and the message goes out
    // alone. Otherwise the text has three parts on lines of their own: title, message, address.
    if (Main::running()) {
        const Main& root = Main::root();
        text = root.appName + "\n" + _msg + "\nアプリ→https://" + root.domain + "/" + root.scheme;
    }
    // The address is already inside the text, so the url argument stays empty.
    shareStrImage(text, std::move(_img));
}

void MyShare::_send_for_movie(const std::string&, const std::string&) {
    logWarning("_send_for_movie() @ 現在この機能は使われていません");
}
