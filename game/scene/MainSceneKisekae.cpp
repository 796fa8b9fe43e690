// The scene of play's licence card and dress-up screen: their slots, their openers and the
// field figures the dress-up screen dresses behind it.
#include <memory>

#include "Main.h"
#include "Pop/KisekaePop.h"
#include "Pop/KisekaeScene.h"
#include "Pop/LicensePop.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "mc/ProfileMC.h"
#include "mc/ZissekiMC.h"
#include "scene/MainScene.h"

namespace {

constexpr int SHARE_TAG_ZISSEKI = 5;

// The diver and the companion of the field the scene hosts now; none while no field is built.
class FieldFigures final : public KisekaeScene {
  public:
    // Keeps the scene rather than the figures, so each query looks at the field hosted at that
    // moment and a change of field is followed without rebuilding this object.
    explicit FieldFigures(MainScene& scene) : scene_(scene) {}
    PlayerMC* fieldPlayerMC() override {
        // A FIELD_BASE field answers from its playerMC member, another kind of field through
        // playerFigure. With no field this cast gives null and the test below returns null; a
        // figure that is not a PlayerMC gives null too. Callers must therefore check the pointer,
        // which by itself keeps nothing alive.
        if (auto* field = dynamic_cast<FIELD_BASE*>(scene_.fieldMC.get()))
            return dynamic_cast<PlayerMC*>(field->playerMC);
        return scene_.fieldMC ? dynamic_cast<PlayerMC*>(scene_.fieldMC->playerFigure().get()) : nullptr;
    }
    FriendMC* fieldFriendMC() override {
        // Takes the same two routes as the diver and ends in null when there is no field or the
        // companion is not a FriendMC.
        if (auto* field = dynamic_cast<FIELD_BASE*>(scene_.fieldMC.get()))
            return dynamic_cast<FriendMC*>(field->friendMC);
        return scene_.fieldMC ? dynamic_cast<FriendMC*>(scene_.fieldMC->friendFigure().get()) : nullptr;
    }

  private:
    MainScene& scene_;
};

}  // namespace

// Returns false when the card is already open; the stamp number of that request is then not passed
// on.
bool MainScene::openLicensePop(int stampNoTemp) {
    auto* pop = pops_.open(licensePop, [] { return std::make_shared<LicensePop>(); });
    if (!pop) return false;
    pop->startPop(stampNoTemp);
    return true;
}

void MainScene::getStampStart(int stampNoTemp) {
    openLicensePop(stampNoTemp);
}

void MainScene::addLicenseSlot() {
    pops_.add(
        licensePop,
        {.act =
             [this](LicensePop& p) {
                 // The first matching branch wins, in the order written: close and share set
                 // together just close the card.
                 const int bits = p.buttonFlg;
                 if (bits & LicensePop::BTN_CLOSE) {
                     p.closePop();
                 } else if (bits & LicensePop::BTN_KIGAERU) {
                     // Built at the first use and kept by the scene, since the dress-up dialog
                     // receives a bare pointer that has to stay valid while it is open. Later
                     // openings reuse it.
                     if (!kisekaeScene_) kisekaeScene_ = std::make_shared<FieldFigures>(*this);
                     if (auto* k = pops_.open(kisekaePop, [] { return std::make_shared<KisekaePop>(); }))
                         k->startPop(kisekaeScene_.get());
                 } else if (bits & LicensePop::BTN_PROFILE) {
                     p.changeMode(LicensePop::MODE_PROFILE);
                 } else if (bits & LicensePop::BTN_ZISSEKI) {
                     p.changeMode(LicensePop::MODE_ZISSEKI);
                 } else if (bits & LicensePop::BTN_LEFT) {
                     p.zissekiMC->leftBtnSyori();
                 } else if (bits & LicensePop::BTN_RIGHT) {
                     p.zissekiMC->rightBtnSyori();
                 } else if (bits & LicensePop::BTN_CELL) {
                     p.selectContainerSyori();
                 } else if (bits & LicensePop::BTN_SHARE) {
                     if (!sharePop) openSharePop(SHARE_TAG_ZISSEKI, false, p.zissekiMC->selectZissekiNo);
                 }
             },
         .followUp = [this] { restartEncount(); }});
}

void MainScene::addKisekaeSlot() {
    pops_.add(kisekaePop, {.act = [this](KisekaePop& p) {
                  // The tests here are independent, unlike the card's: bits set together are all
                  // served, and with two tabs set the higher-numbered one is changed to last.
                  const int bits = p.buttonFlg;
                  if (bits & KisekaePop::BTN_CLOSE) {
                      p.closePop();
                      // The card behind shows the outfit just chosen.
                      if (licensePop && licensePop->profileMC) licensePop->profileMC->reloadFigures();
                  }
                  if (bits & KisekaePop::BTN_TAB1) p.changeTab(1);
                  if (bits & KisekaePop::BTN_TAB2) p.changeTab(2);
                  if (bits & KisekaePop::BTN_TAB3) p.changeTab(3);
                  if (bits & KisekaePop::BTN_TAB4) p.changeTab(4);
                  if (bits & KisekaePop::BTN_KAITEN) p.kaitenKisekae();
              }});
}
