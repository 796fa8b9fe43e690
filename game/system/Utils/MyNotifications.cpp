#include "system/Utils/MyNotifications.h"

void MyNotifications::cancelReservedNotifications() {}
void MyNotifications::dispose() {
    active_ = false;
}
