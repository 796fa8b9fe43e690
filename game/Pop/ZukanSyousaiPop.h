#pragma once
// The encyclopedia page of one fish. A hunted fish shows its number, name, description, hunt
// count, targets with crowns, sale price, habitat, rarity, first hunt date and its animated
// figure, with arrows to the previous and next hunted fish; a fish never hunted shows a locked
// page (a silhouette with its eye and the seabed layer where it lives). Buttons: close (1),
// previous (2), next (8), share (16), world map (32). The detail only reads the game state.
//
// Until story event 103 has ended fish 201 does not exist for either arrow: it is never shown.
#include <array>
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class FishElementMC;
class RareDispMC;
namespace rt {
class TextField;
}

class ZukanSyousaiPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_LEFT = 2;
    static constexpr int BTN_RIGHT = 8;
    static constexpr int BTN_SHARE = 16;
    static constexpr int BTN_MAP = 32;
    static constexpr int SEISOKU_UROKO_SIZE = 22;

    // The description with its first two "@" as line breaks (markup), later ones as written.
    static std::string setumeiHtmlOf(const std::string& setumei);
    // The habitat with its first "player" replaced by the name, kept as plain text.
    static std::string seisokuOf(const std::string& habitat, const std::string& name);
    // The layer a locked page names: the table's, replaced for the fish living off their layer.
    static int layerOf(int fishNo, int tableLayer);
    // The locked page's habitat text for a layer; empty for a layer without one.
    static std::string layerTextOf(int layer);

    ZukanSyousaiPop();
    void startPop(int zukanNoTemp, int mihakkenFlgTemp);
    void startPop() override { startPop(1, 1); }
    void setPage(int zukanNoTemp);
    void setPageMihakken(int zukanNoTemp);
    void moveLeft();
    void moveRight();
    void play_loop() override;
    void _delete() override;

    // The nearest encyclopedia number below or above n whose fish is hunted (the hidden fish 201
    // too); 0 when there is none.
    int prevHunted(int n) const;
    int nextHunted(int n) const;
    // The arrows from n: the left one whenever a hunted fish lies below; the right one when one
    // lies above, unless the nearest is the hidden fish 201 before its story event has ended.
    bool leftShownAt(int n) const;
    bool rightShownAt(int n) const;

    int zukanNo = 0;
    int fishNo = 0;
    int mihakkenFlg = 0;

    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, leftBtn, rightBtn, shareBtn, mapBtn;
    std::shared_ptr<rt::MovieClip> dispFishMC, mihakkenInfoMC;
    std::shared_ptr<rt::DisplayObject> mihakkenKabuseMC, flameKakushiMC, dummy, fishEyeMC;
    std::shared_ptr<FishElementMC> fishDummy;
    std::shared_ptr<RareDispMC> rareDispMC;
    std::array<std::shared_ptr<rt::DisplayObject>, 3> oukanDef, oukanKakutoku;
    std::array<std::shared_ptr<rt::TextField>, 3> mokuhyouText;
    std::shared_ptr<rt::TextField> fishNoText, fishNameText, fishSetumeiText, huntNumText, saleValueText,
        seisokuText, noneDataText, noneDataText2, firstHuntDateText, infoSeisokuText;

  private:
    bool hunted(int n) const;
    void setTargets();
    void placeFish(bool still);
};
