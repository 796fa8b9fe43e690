#include "mc/FishElementMC.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"

RT_BIND_CLASS(FishElementMC, "FishElementMC");

namespace {
constexpr const char* SCOPE_SYMBOL = "ScopeDispMC";
constexpr const char* EYE_SYMBOL_HEAD = "fishEyeMC";
}  // namespace

FishElementMC::FishElementMC() : rt::MovieClip("FishElementMC") {
    removeChildren();
    auto& library = rt::Library::current();
    if (library.hasSymbol(SCOPE_SYMBOL)) {
        scopeDispMC = library.create(SCOPE_SYMBOL);
        scopeDispMC->setName("scopeDispMC");  // the aim ring, shown on a fish in reach
        scopeDispMC->setVisible(false);
        addChild(scopeDispMC);
        scopeDispFirstX = scopeDispMC->x();
        scopeDispFirstY = scopeDispMC->y();
    }
}

void FishElementMC::setElement(int fishNoTemp, int /*gyoeiFlg*/, int uogamiYamiFlg, int oneFlgTemp) {
    Main& root = Main::root();
    Tables& tables = root.pro->dataTables;

    fishNo = fishNoTemp;
    fishKey = uogamiYamiFlg == 1 ? UOGAMI_YAMI_FISH_KEY : tables.getFishDataFishKey(fishNo);
    oneFlg = oneFlgTemp;

    if (fishMC) {
        if (fishBmp) {
            fishBmp->setBitmapData(nullptr);
            fishMC->removeChild(fishBmp.get());
        }
        removeChild(fishMC.get());
    }
    fishMC = std::make_shared<rt::Sprite>();
    fishBmp = std::make_shared<rt::Bitmap>();
    fishMC->addChild(fishBmp);
    addChild(fishMC);

    komaFrameNum = tables.getFishDataAnimKomaFrameNum(fishNo);

    fishBmdVec.clear();
    for (int k = 1;; ++k) {
        auto bmp = root.bitmapDataMaster->getFishBitMap(fishKey, k);
        if (!bmp) break;
        fishBmdVec.push_back(std::move(bmp));
        if (oneFlg == 1) break;
    }
    if (oneFlg != 1) komaMaisu = static_cast<int>(fishBmdVec.size());

    komaCnt = 0;
    animCnt = 0;
    putUp(0);

    if (scopeDispMC) {
        setChildIndex(scopeDispMC.get(), numChildren() - 1);
        const bool offset = fishKey == SCOPE_OFFSET_FISH_KEY;
        scopeDispMC->setX(scopeDispFirstX + (offset ? SCOPE_OFFSET_X : 0));
        scopeDispMC->setY(scopeDispFirstY + (offset ? SCOPE_OFFSET_Y : 0));
    }
    loadOk = 1;
}

void FishElementMC::putUp(int index) {
    if (!fishBmp || index < 0 || index >= static_cast<int>(fishBmdVec.size())) return;
    const auto& bmp = fishBmdVec[static_cast<std::size_t>(index)];
    fishBmp->setBitmapData(bmp);
    fishBmp->setX(-bmp->width() / 2.0);
    fishBmp->setY(-bmp->height() / 2.0);
}

void FishElementMC::play_loop() {
    if (fishBmdVec.empty() || oneFlg == 1) return;
    ++animCnt;
    if (animCnt >= komaFrameNum) {
        animCnt = 0;
        putUp(komaCnt);
        currentkomaNum = komaCnt;
        ++komaCnt;
        if (komaCnt >= komaMaisu || komaCnt >= static_cast<int>(fishBmdVec.size())) komaCnt = 0;
    }
    stepScope();
}

void FishElementMC::stepScope() {
    if (!scopeDispMC) return;
    if (scopeDispMC->visible() && scopeStat == 0) {
        scopeStat = 1;
        scopeDispMC->setScale(1);
    } else if (!scopeDispMC->visible() && scopeStat != 0) {
        scopeStat = 0;
    }
    if (scopeStat == 1) {
        scopeDispMC->setScaleX(scopeDispMC->scaleX() + 0.01);
        scopeDispMC->setScaleY(scopeDispMC->scaleY() + 0.01);
        if (scopeDispMC->scaleX() >= 1.2) scopeStat = 2;
    } else if (scopeStat == 2) {
        scopeDispMC->setScaleX(scopeDispMC->scaleX() - 0.01);
        scopeDispMC->setScaleY(scopeDispMC->scaleY() - 0.01);
        if (scopeDispMC->scaleX() <= 1) scopeStat = 1;
    }
}

void FishElementMC::dispModeChangeShadow() {
    if (!fishMC) return;
    Main::root().pro->changeShadow(*fishMC);
}

void FishElementMC::setEye() {
    Tables& tables = Main::root().pro->dataTables;
    if (tables.getFishEyeDataBlankEye(fishNo) == 1 || fishBmdVec.empty()) return;
    const std::string name = EYE_SYMBOL_HEAD + std::to_string(tables.getFishEyeDataSyurui(fishNo));
    auto& library = rt::Library::current();
    // A kind the library lacks shows no eye rather than failing the whole figure.
    if (!library.hasSymbol(name)) return;
    if (fishEyeMC) removeChild(fishEyeMC.get());
    fishEyeMC = library.create(name);
    fishEyeMC->setX(-tables.getFishEyeDataEyeX(fishNo, 1));
    fishEyeMC->setY(tables.getFishEyeDataEyeY(fishNo, 1));
    fishEyeMC->setScaleX(1);
    fishEyeMC->setVisible(true);
    addChild(fishEyeMC);
}

void FishElementMC::dispTarget() {
    if (scopeDispMC) scopeDispMC->setVisible(true);
}

void FishElementMC::hiddenTarget() {
    if (scopeDispMC) scopeDispMC->setVisible(false);
}

void FishElementMC::nonDispGokou() {
    gokouNashiFlg = 1;
}

void FishElementMC::_delete() {
    if (fishBmp) fishBmp->setBitmapData(nullptr);
    fishBmp.reset();
    fishBmdVec.clear();
    if (scopeDispMC) {
        if (auto* c = scopeDispMC->asContainer()) c->removeChildren();
        scopeDispMC.reset();
    }
    fishMC.reset();
    fishEyeMC.reset();
    removeChildren();
}
