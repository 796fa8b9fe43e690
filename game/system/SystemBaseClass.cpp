#include "system/SystemBaseClass.h"

#include "Main.h"
#include "system/BaseSharedObject.h"

SystemBaseClass::SystemBaseClass(std::string name, bool debugLog, corvane::IFLogger* logger)
    : BaseClass(std::move(name), debugLog, logger), main(Main::running() ? &Main::root() : nullptr) {}

void SystemBaseClass::dispose() {
    main = nullptr;
    isDisposed = true;
}

void SystemBaseClass::exit() {
    dispose();
    BaseClass::exit();
}

SaveValue SystemBaseClass::getFromDB(std::string_view key, const SaveValue& fallback) const {
    if (!main || !main->so) return fallback;
    const SaveValue& v = main->so->data.get(key);
    return v.isNullish() ? fallback : v;
}

void SystemBaseClass::setForDB(std::string_view key, SaveValue value, bool flush) {
    if (!main || !main->so) return;
    main->so->data.set(key, std::move(value));
    if (flush) main->so->flush();
}

void SystemBaseClass::flushDB() {
    if (main && main->so) main->so->flush();
}
