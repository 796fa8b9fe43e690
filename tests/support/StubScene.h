#pragma once
// A scene that does nothing but count the back keys it hears: the stand-in for a scene a test
// does not look at.
#include "system/IFScene.h"

namespace testsupport {

struct StubScene : IFScene {
    static inline int backKeys = 0;
    void onBackKey() override { ++backKeys; }
};

}  // namespace testsupport
