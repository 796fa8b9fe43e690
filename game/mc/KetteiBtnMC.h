#pragma once
// The action button at the foot of the field: what a press does with the nearest thing in reach,
// by a caption, the target's name and a small picture, or a dimmed hunt button carrying the HP
// and level gauges when nothing is in reach. The scene decides the target every frame and calls
// one mode setter; each setter returns at once when its target is the one already shown, so the
// per-frame calls cost nothing and a name the story wrote into `targetName` survives until a
// setter passes its guard. People and shopkeepers are drawn by the standing figure `_in`, dressed
// as the target. Placed children: checkHaikei, huntHaikei, huntStatus{moriMC, hpGageMC,
// levelGageMC}, targetName, ketteiText, targetElement{_in}, targetElementFriend, tapArea,
// hpTapArea.
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "mc/KetteiTarget.h"

class HpGageMC;
class LevelGageMC;
class NpcPlayerIn_002;
namespace rt {
class TextField;
}

// What the button reads of the scene that owns it.
class KetteiBtnScene {
  public:
    virtual ~KetteiBtnScene() = default;
    virtual int ketteiFieldNo() const = 0;
    // The character at an index of the field's character list, and the examinable object at an
    // index of its check-object list.
    virtual KetteiTarget ketteiCharacter(int kaiwaId) const = 0;
    virtual KetteiTarget ketteiCheckObject(int checkObjectId) const = 0;
};

class KetteiBtnMC : public rt::MovieClip {
  public:
    static constexpr int STAT_NONE = 1;
    static constexpr int STAT_TALK = 2;
    static constexpr int STAT_CHECK = 3;
    static constexpr int STAT_IN = 3;
    static constexpr int STAT_HUNT = 4;
    static constexpr int STAT_HUNT_KOTEI = 5;
    static constexpr int STAT_HUNT_TUT = 6;
    // Shopkeepers, as crowd-character body numbers.
    static constexpr int SHOP_HUNT = 37;
    static constexpr int SHOP_DRUG = 44;
    static constexpr int SHOP_SAIHU = 46;
    static constexpr int SHOP_UROKO = 41;

    KetteiBtnMC();

    void setMainScene(KetteiBtnScene& scene) { mainScene_ = &scene; }
    void setKaiwa(int kaiwaIdTemp);
    void setTatemono(int tatemonoIdTemp, bool shopFlg = false);
    void setGate(int tatemonoIdTemp);
    void setCheckObj(int checkObjectIdTemp, const std::string& shiteiName = "",
                     const std::string& shiteiDousa = "");
    void setTakarabako(int takarabakoNo);
    void setHunt();
    void setHuntKotei();
    void setHuntTut();
    void setNone();
    void kaihouKakuninCancel();
    void setFriend(int friendNo, int friendSyubetsu);
    void _delete();

    int btnStat = 0;
    int kaiwaId = 0;
    int tatemonoId = 0;
    int checkObjectId = 0;
    int takarabakoNoId = 0;
    int kaihouKakuninCancelFlg = 0;

    rt::TextField& targetName() const { return *targetName_; }
    rt::TextField& ketteiText() const { return *ketteiText_; }
    rt::DisplayObjectContainer& huntStatus() const { return *huntStatus_; }
    rt::DisplayObjectContainer& targetElement() const { return *targetElement_; }
    rt::DisplayObjectContainer& targetElementFriend() const { return *targetElementFriend_; }
    // The standing figure that draws people and shopkeepers.
    NpcPlayerIn_002& figureClip() const { return *figureClip_; }
    rt::DisplayObject& moriMC() const { return *moriMC_; }
    rt::DisplayObjectContainer& tapArea() const { return *tapArea_; }
    rt::DisplayObjectContainer& hpTapArea() const { return *hpTapArea_; }
    rt::Bitmap& friendPicture() const { return *friendPicture_; }
    HpGageMC* hpGageMC() const { return hpGageMC_; }
    LevelGageMC* levelGageMC() const { return levelGageMC_; }

  private:
    enum class Look { Target, Hunt, None };
    void apply(Look look);
    void record(int kaiwa, int tatemono, int check, int takarabako);
    void hidePictures();
    void showFigure(int head, int body, int mori, int npcMode);
    int fieldNo() const;
    bool eventEnded(int key) const;

    KetteiBtnScene* mainScene_ = nullptr;
    rt::DisplayObject *checkHaikei_ = nullptr, *huntHaikei_ = nullptr, *moriMC_ = nullptr;
    NpcPlayerIn_002* figureClip_ = nullptr;
    rt::DisplayObjectContainer *figureHead_ = nullptr, *figureBody_ = nullptr, *figureMori_ = nullptr;
    rt::DisplayObjectContainer *huntStatus_ = nullptr, *targetElement_ = nullptr,
                               *targetElementFriend_ = nullptr, *tapArea_ = nullptr, *hpTapArea_ = nullptr;
    rt::TextField *targetName_ = nullptr, *ketteiText_ = nullptr;
    HpGageMC* hpGageMC_ = nullptr;
    LevelGageMC* levelGageMC_ = nullptr;
    std::shared_ptr<rt::Bitmap> friendPicture_;
};
