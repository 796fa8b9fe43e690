/*
 * Announces an achievement by playing a drawn clip once. startZissekiTutiSyori shows the clip,
 * loads the picture and starts playback; play_loop, called repeatedly by the owner, notices the
 * last frame and puts the clip back to its hidden rest.
 */
#include "mc/ZissekiTutiMC.h"

#include <stdexcept>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(ZissekiTutiMC, "ZissekiTutiMC");

namespace {
// The same count as ZissekiMC::ZISSEKI_NUM, kept separately, so both change together.
constexpr int ZISSEKI_MAX = 56;
}

ZissekiTutiMC::ZissekiTutiMC() : rt::MovieClip("ZissekiTutiMC") {
    addFrameScript(1, [this] { gotoAndStop(2); });
    // Holds the clip on its last frame until play_loop sees it; otherwise playback could wrap
    // round first.
    addFrameScript(LAST_FRAME, [this] { stop(); });
    auto* in = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("_in"));
    container_ =
        in ? dynamic_cast<rt::DisplayObjectContainer*>(in->getChildByName("zissekiContainerMC")) : nullptr;
    if (!container_) throw std::logic_error("ZissekiTutiMC: the drawing has no _in.zissekiContainerMC");
    picture_ = std::make_shared<rt::Bitmap>();
    container_->addChild(picture_);
    // Frame 1's action ran before it was registered.
    gotoAndStop(2);
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void ZissekiTutiMC::reloadElement(int no) {
    // A repeated number keeps the picture already loaded, without reading its status again.
    if (no == shownNo_) return;
    shownNo_ = no;
    if (no < 1 || no > ZISSEKI_MAX) {
        container_->setVisible(false);
        return;
    }
    Main& root = Main::root();
    const auto& st = root.pro->statusManager.zissekiStatusVec;
    const bool earned = static_cast<std::size_t>(no) < st.size() && st[static_cast<std::size_t>(no)] > 0;
    picture_->setBitmapData(root.bitmapDataMaster->getZissekiPicture(no, earned ? 0 : 1));
    container_->setVisible(true);
}

void ZissekiTutiMC::startZissekiTutiSyori(int getZissekiNoTemp) {
    getZissekiNo = getZissekiNoTemp;
    setVisible(true);
    Main::root().soundMaster->playSE("SE_tuuti");
    reloadElement(getZissekiNo);
    gotoAndPlay(2);
}

void ZissekiTutiMC::play_loop() {
    // Relies on LAST_FRAME equalling the drawing's frame count: in a longer clip the stop would
    // come early and the toast would never hide.
    if (currentFrame() != totalFrames()) return;
    gotoAndStop(2);
    setVisible(false);
}
