#include "system/Utils/MyFirebase.h"

void MyFirebase::initialize() {
    initialized_ = true;
}
