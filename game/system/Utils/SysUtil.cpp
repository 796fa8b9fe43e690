#include "system/Utils/SysUtil.h"

#include "Main.h"
#include "engine/core/Runtime.h"
#include "engine/net/URLVariables.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"

void SysUtil::openUrl(const std::string& url) {
    rt::Runtime* rt = rt::Runtime::currentOrNull();
    if (!rt) return;
    try {
        GameDevice::of(*rt).openUrl(url);
    } catch (...) {
        // Opening a page never stops the game.
    }
}

void SysUtil::openPrivacyPolicy() {
    if (Main::running()) openUrl("https://" + Main::root().web_domain + "/app_p/privacy.html");
}

void SysUtil::openLineFriend() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    openUrl("https://" + root.domain + "/qm-friend?" + std::to_string(root.appID) + "-banner");
}

void SysUtil::openReview() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    openUrl("https://" + root.domain + "/api_v1/review.php?app_id=" + std::to_string(root.appID));
}

void SysUtil::openContact() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    const SaveValue& saved = root.so->data.get("System.QMUserId");
    const std::string user = saved.isNullish() ? std::string() : saved.toText();
    openUrl("https://" + root.domain + "/api_v1/toiawase.php?app_name=" + rt::percentEncode(root.appName) +
            "&app_ver=" + rt::percentEncode(MainShori::vNo) + "&qm_user_id=" + rt::percentEncode(user));
}
