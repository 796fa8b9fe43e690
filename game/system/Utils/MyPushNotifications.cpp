#include "system/Utils/MyPushNotifications.h"

void MyPushNotifications::initialize(bool, bool) {
    initialized_ = false;
}
void MyPushNotifications::checkAuthStatusUpdate() {}
