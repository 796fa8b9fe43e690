#include "Pop/KaihouEnsyutuPop.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

KaihouEnsyutuPop::KaihouEnsyutuPop() : BasePop("KaihouEnsyutuPop") {
    setName("kaihouEnsyutuPop");
    kaihouObjectDummy = mcChild<rt::DisplayObjectContainer>("kaihouObjectDummy");
    _hikari = _mc->timelineChild("_hikari");
    if (kaihouObjectDummy) kaihouObjectDummy->removeChildren();
    // Nothing of the show takes a tap: the field under it stays as it was.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void KaihouEnsyutuPop::startPop(int lockIdxNoTemp, int lockNoTemp, int moneyTemp) {
    lockIdxNo = lockIdxNoTemp;
    lockNo = lockNoTemp;
    money = moneyTemp;
    BasePop::startPop();
    kaihouAnimStat = 1;
    _mc->setVisible(false);
    Tutility::_stopAllMovieClips(*_mc);
    _mc->gotoAndStop(1);
    // Charged and recorded now, before the animation: a game left during it finds the gate open.
    Pro& pro = *Main::root().pro;
    pro.statusManager.areaKaihouSyori(lockNo, money);
    // An obstacle leads nowhere (its lock row has no field position): no light.
    if (_hikari && pro.dataTables.getLockDataFIELD_X(lockIdxNo) == 0) _hikari->setVisible(false);
}

void KaihouEnsyutuPop::animStart() {
    _mc->setVisible(true);
    _mc->gotoAndPlay(1);
}

void KaihouEnsyutuPop::play_loop() {
    BasePop::play_loop();
    const std::string& label = _mc->currentLabel();
    if (label != "SE_mokumoku" && label != "SE_pan" && label != "SE_kiraan") return;
    // Once, on the labelled frame itself (the label stays current on the frames after it).
    if (_mc->currentFrame() == _mc->frameOfLabel(label)) Main::root().soundMaster->playSE(label);
}
