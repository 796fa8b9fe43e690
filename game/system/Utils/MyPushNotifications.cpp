#include "system/Utils/MyPushNotifications.h"

void MyPushNotifications::initialize(bool, bool) {
    initialized_ = false;
}

void MyPushNotifications::requestAuthorisation(std::function<void()> callback) {
    if (callback) callback();
}

void MyPushNotifications::registerPush(std::function<void()> callback) {
    if (callback) callback();
}
