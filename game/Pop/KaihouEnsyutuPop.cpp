#include "Pop/KaihouEnsyutuPop.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

KaihouEnsyutuPop::KaihouEnsyutuPop() : BasePop("KaihouEnsyutuPop") {
    setName("kaihouEnsyutuPop");
    kaihouObjectDummy = mcChild<rt::DisplayObjectContainer>("kaihouObjectDummy");
    setMouseEnabled(false);
    setMouseChildren(false);
}

void KaihouEnsyutuPop::startPop(int lockIdxNoTemp, int lockNoTemp, int moneyTemp) {
    lockIdxNo = lockIdxNoTemp;
    lockNo = lockNoTemp;
    money = moneyTemp;
    Pro& pro = *Main::root().pro;
    pro.statusManager.areaKaihouSyori(lockNo, money);
    kaihouAnimStat = 1;
    Tutility::_stopAllMovieClips(*_mc);
    _mc->gotoAndStop(1);
    _mc->setVisible(false);
    // The glow only where the lock row places one.
    if (auto glow = _mc->childByName("_hikari"))
        glow->setVisible(pro.dataTables.getLockDataFIELD_X(lockIdxNo) != 0);
    setVisible(true);
    stat = 1;
}

void KaihouEnsyutuPop::animStart() {
    _mc->setVisible(true);
    _mc->gotoAndPlay(1);
}

void KaihouEnsyutuPop::play_loop() {
    if (closing_) {
        setVisible(false);
        stat = 0;
        return;
    }
    if (!_mc->visible()) return;
    const std::string& label = _mc->currentLabel();
    if (label == "SE_mokumoku" || label == "SE_pan" || label == "SE_kiraan") {
        // Once, on the labelled frame itself.
        if (_mc->currentFrame() == _mc->frameOfLabel(label)) Main::root().soundMaster->playSE(label);
    }
}

void KaihouEnsyutuPop::closePop() {
    closing_ = true;
}
