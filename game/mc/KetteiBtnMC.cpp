/*
 * Every mode setter follows one path: a guard that returns when its target is already shown,
 * record for the ids, apply for backgrounds, tap areas and opacity, then btnStat. Setters for a
 * target compare an id and go on to fill in the texts and the picture; the hunt and none setters
 * compare btnStat and leave their texts to apply. The data tables are asked for names before the
 * scene, which also supplies a character's figure and the field number. The children are looked up
 * once in the constructor and held as raw pointers, so the display list must keep them alive.
 */
#include "mc/KetteiBtnMC.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/HpGageMC.h"
#include "mc/LevelGageMC.h"
#include "npc/NpcPlayerIn_002.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(KetteiBtnMC, "KetteiBtnMC");

namespace {
using SM = StatusManager;
// Event numbers asked through eventEnded; each changes a picture or a name once its event has
// ended.
constexpr int KEY_HUNT_SHOP_OPEN = 83;
constexpr int KEY_UOGAMI_YAMI = 92;
constexpr int KEY_UROKO_LABO = 112;
// Values of getLockDataMoveGateNo that setGate tells apart from an ordinary gate.
constexpr int GATE_LADDER = 999;
constexpr int GATE_LABO_WARP = 888;
constexpr int FISH_UOGAMI = 200;
constexpr int FISH_KEY_YAMI = 9996;
constexpr int CHECK_OBJ_DRUG_KEEPER = 26;

// Finds a placed child that the button can't work without. A missing child and one of another type
// both throw, so the setters use the pointers without testing them. The result is not owned.
template <class T>
T* need(rt::DisplayObjectContainer& parent, const char* name) {
    auto* child = dynamic_cast<T*>(parent.getChildByName(name));
    if (!child) throw std::logic_error(std::string("KetteiBtnMC: the drawing has no ") + name);
    return child;
}
}  // namespace

KetteiBtnMC::KetteiBtnMC() : rt::MovieClip("KetteiBtnMC") {
    checkHaikei_ = need<rt::DisplayObject>(*this, "checkHaikei");
    huntHaikei_ = need<rt::DisplayObject>(*this, "huntHaikei");
    huntStatus_ = need<rt::DisplayObjectContainer>(*this, "huntStatus");
    moriMC_ = need<rt::DisplayObject>(*huntStatus_, "moriMC");
    // Unlike the children taken through need, the two gauges may be absent; their accessors then
    // return null.
    hpGageMC_ = dynamic_cast<HpGageMC*>(huntStatus_->getChildByName("hpGageMC"));
    levelGageMC_ = dynamic_cast<LevelGageMC*>(huntStatus_->getChildByName("levelGageMC"));
    targetName_ = need<rt::TextField>(*this, "targetName");
    ketteiText_ = need<rt::TextField>(*this, "ketteiText");
    targetElement_ = need<rt::DisplayObjectContainer>(*this, "targetElement");
    figureClip_ = need<NpcPlayerIn_002>(*targetElement_, "_in");
    figureHead_ = need<rt::DisplayObjectContainer>(*figureClip_, "head");
    figureBody_ = need<rt::DisplayObjectContainer>(*figureClip_, "body");
    figureMori_ = need<rt::DisplayObjectContainer>(*figureClip_, "mori");
    figureClip_->changeVectorTaiki();
    targetElementFriend_ = need<rt::DisplayObjectContainer>(*this, "targetElementFriend");
    tapArea_ = need<rt::DisplayObjectContainer>(*this, "tapArea");
    hpTapArea_ = need<rt::DisplayObjectContainer>(*this, "hpTapArea");
    targetElementFriend_->setVisible(false);
    // Whatever the drawing placed here gives way to one bitmap, which setFriend refills for each
    // friend or fish.
    targetElementFriend_->removeChildren();
    friendPicture_ = std::make_shared<rt::Bitmap>();
    targetElementFriend_->addChild(friendPicture_);
    // btnStat is still 0 here, which is no STAT value, so the guard of setNone lets this first
    // call through and the button starts dimmed.
    setNone();
}

// The owning scene decides the field once setMainScene has run; before that the globally selected
// field stands in.
int KetteiBtnMC::fieldNo() const {
    return mainScene_ ? mainScene_->ketteiFieldNo() : Main::root().pro->getSelectFieldNo();
}

bool KetteiBtnMC::eventEnded(int key) const {
    return Main::root().pro->statusManager.getEventStat(key) == SM::EVENT_STAT_END;
}

// Sets all that depends on the look alone. Target shows the check background and the name and
// turns the HP tap area off. Hunt and None share the hunt background and gauges, but None halves
// the opacity and turns the main tap area off.
void KetteiBtnMC::apply(Look look) {
    const bool target = look == Look::Target;
    checkHaikei_->setVisible(target);
    targetName_->setVisible(target);
    huntHaikei_->setVisible(!target);
    huntStatus_->setVisible(!target);
    Tutility::toEnabled(*tapArea_, look != Look::None);
    Tutility::toEnabled(*hpTapArea_, !target);
    setAlpha(look == Look::None ? 0.5 : 1);
    // A target's texts and picture differ from one to the next, so its setter fills them in after
    // this call.
    if (target) return;
    ketteiText_->setText("ハント");
    targetName_->setText(look == Look::Hunt ? "お魚" : "魚");
    hidePictures();
    const double s = look == Look::Hunt ? 1.1 : 1;
    moriMC_->setScaleX(s);
    moriMC_->setScaleY(s);
}

// Writes all four ids together, so at most the shown target's id is not 0. After setKaiwa(3) and
// then setTakarabako(5), kaiwaId is 0 again and a return to character 3 passes the guard and is
// drawn anew.
void KetteiBtnMC::record(int kaiwa, int tatemono, int check, int takarabako) {
    kaiwaId = kaiwa;
    tatemonoId = tatemono;
    checkObjectId = check;
    takarabakoNoId = takarabako;
}

void KetteiBtnMC::hidePictures() {
    targetElement_->setVisible(false);
    targetElementFriend_->setVisible(false);
}

// Dresses the figure before making it visible and hides the friend picture, as the two share the
// place for the target's picture.
void KetteiBtnMC::showFigure(int head, int body, int mori, int npcMode) {
    // The figure is dressed anew in the target's own look, so two people never share a picture.
    figureClip_->changeElement(head, body, figureHead_, figureBody_, mori, figureMori_, npcMode);
    figureClip_->changeVectorTaiki();
    targetElementFriend_->setVisible(false);
    targetElement_->setVisible(true);
}

void KetteiBtnMC::setKaiwa(int kaiwaIdTemp) {
    if (kaiwaIdTemp == kaiwaId) return;
    record(kaiwaIdTemp, 0, 0, 0);
    apply(Look::Target);
    btnStat = STAT_TALK;
    ketteiText_->setText("話す");
    // Without a scene a default KetteiTarget stands in, with an empty name and no harpoon (-1).
    const KetteiTarget chara = mainScene_ ? mainScene_->ketteiCharacter(kaiwaIdTemp) : KetteiTarget{};
    const std::string tableName =
        Main::root().pro->dataTables.getFieldCharacterDataCharacterName(kaiwaIdTemp);
    // The table's name wins; the character's own name is used only where the table has none.
    targetName_->setText(tableName.empty() ? chara.nameStr : tableName);
    switch (chara.npcStatus) {
        case SM::NPC_NAMED:
        case SM::NPC_MOBU:
            showFigure(chara.headNo, chara.bodyNo, chara.moriNo, chara.npcStatus);
            break;
        case SM::NPC_FRIEND:
            targetElement_->setVisible(false);
            targetElementFriend_->setVisible(true);
            setFriend(chara.friendNo, SM::NPC_FRIEND);
            break;
        case SM::NPC_FRIEND_FISH:
            targetElement_->setVisible(false);
            targetElementFriend_->setVisible(true);
            setFriend(chara.fishNo, SM::NPC_FRIEND_FISH);
            break;
        default:
            hidePictures();
    }
}

// Only changes the picture, not its visibility, which the caller sets. A kind that is neither
// friend nor fish leaves the image null and so clears the picture.
void KetteiBtnMC::setFriend(int friendNo, int friendSyubetsu) {
    Main& root = Main::root();
    std::shared_ptr<rt::BitmapData> image;
    if (friendSyubetsu == SM::NPC_FRIEND) {
        image = root.bitmapDataMaster->getSoubiFriendSh(friendNo, 1);
    } else if (friendSyubetsu == SM::NPC_FRIEND_FISH) {
        // Fish 200 is drawn with key 9996 until event 92 has ended, and with its key from the
        // table after that.
        const int key = friendNo == FISH_UOGAMI && !eventEnded(KEY_UOGAMI_YAMI)
                            ? FISH_KEY_YAMI
                            : root.pro->dataTables.getFishDataFishKey(friendNo);
        image = root.bitmapDataMaster->getFishIcon(key);
    }
    friendPicture_->setBitmapData(image);
    // Puts the middle of the image on the holder's origin: 45 by 40 pixels gives -22.5 and -20.
    // Dividing by 2.0 keeps the half pixel.
    friendPicture_->setX(image ? -image->width() / 2.0 : 0);
    friendPicture_->setY(image ? -image->height() / 2.0 : 0);
}

void KetteiBtnMC::setTatemono(int tatemonoIdTemp, bool shopFlg) {
    if (tatemonoIdTemp == tatemonoId) return;
    record(0, tatemonoIdTemp, 0, 0);
    apply(Look::Target);
    const int field = fieldNo();
    if (shopFlg) {
        btnStat = STAT_TALK;
        // The keeper depends on the field and building number together, since the same number
        // means another shop elsewhere: building 4 is the hunt shop in FIELD_KAITEI_02, while
        // building 5 is the drug shop in FIELD_KAITEI and the hunt shop in FIELD_KAITEI_04. The
        // last two fields have one keeper for whatever building is given. With no match keeper
        // stays 0 and no figure is drawn.
        int keeper = 0;
        bool shown = true;
        const int b = tatemonoIdTemp;
        if (field == SM::FIELD_KAITEI && b == 4) {
            keeper = SHOP_HUNT;
            // The only keeper that can be missing: the figure stays hidden until event 83 has
            // ended, though the texts are shown.
            shown = eventEnded(KEY_HUNT_SHOP_OPEN);
        } else if ((field == SM::FIELD_KAITEI && b == 5) || (field == SM::FIELD_KAITEI_02 && b == 3) ||
                   (field == SM::FIELD_KAITEI_03 && b == 9) || (field == SM::FIELD_KAITEI_04 && b == 6)) {
            keeper = SHOP_DRUG;
        } else if ((field == SM::FIELD_KAITEI_02 && b == 4) || (field == SM::FIELD_KAITEI_03 && b == 8) ||
                   (field == SM::FIELD_KAITEI_04 && b == 5)) {
            keeper = SHOP_HUNT;
        } else if (field == SM::FIELD_KAITEI_05) {
            keeper = SHOP_SAIHU;
        } else if (field == SM::FIELD_UNIQUE_UROKO) {
            keeper = SHOP_UROKO;
        }
        if (keeper > 0) {
            showFigure(keeper, keeper, -1, SM::NPC_MOBU);
            // Must follow showFigure, which always makes the figure visible.
            targetElement_->setVisible(shown);
        } else {
            hidePictures();
        }
    } else {
        btnStat = STAT_IN;
        hidePictures();
    }
    Tables& tables = Main::root().pro->dataTables;
    ketteiText_->setText(tables.getFieldTatemonoDataDousa(tatemonoIdTemp, field));
    targetName_->setText(tables.getFieldTatemonoDataName(tatemonoIdTemp, field));
}

void KetteiBtnMC::setGate(int tatemonoIdTemp) {
    if (tatemonoIdTemp == tatemonoId) return;
    record(0, tatemonoIdTemp, 0, 0);
    apply(Look::Target);
    btnStat = STAT_IN;
    hidePictures();
    const int field = fieldNo();
    const int dest = Main::root().pro->dataTables.getLockDataMoveGateNo(tatemonoIdTemp);
    const bool door =
        (field == SM::FIELD_KAITEI && tatemonoIdTemp == 18) || (field == 46 && tatemonoIdTemp == 1);
    // An ordinary gate keeps these two texts. The tests below run in order, so destination 999
    // shows the ladder even for a gate listed as a door, and a door changes only the name and
    // keeps this caption.
    std::string name = "土管", caption = "入る";
    if (dest == GATE_LADDER) {
        name = "はしご";
        caption = "のぼる";
    } else if (door) {
        name = "扉";
    } else if (dest == GATE_LABO_WARP) {
        // The destination's name stays hidden behind question marks until event 112 has ended.
        name = eventEnded(KEY_UROKO_LABO) ? "ウロコ研究所" : "？？？";
        caption = "ワープ";
    }
    targetName_->setText(name);
    ketteiText_->setText(caption);
}

// Name and caption are settled separately, each from the first source that is not empty: the
// caller, the table, the object itself. The guard compares the id alone, so other texts passed for
// the object already shown have no effect.
void KetteiBtnMC::setCheckObj(int checkObjectIdTemp, const std::string& shiteiName,
                              const std::string& shiteiDousa) {
    if (checkObjectIdTemp == checkObjectId) return;
    record(0, 0, checkObjectIdTemp, 0);
    apply(Look::Target);
    btnStat = STAT_CHECK;
    Tables& tables = Main::root().pro->dataTables;
    // The object's own texts are read only when neither the caller nor the table names it.
    auto own = [&] { return mainScene_ ? mainScene_->ketteiCheckObject(checkObjectIdTemp) : KetteiTarget{}; };
    std::string name = shiteiName;
    if (name.empty()) name = tables.getFieldCheckObjectDataObjectName(checkObjectIdTemp);
    if (name.empty()) name = own().nameStr;
    std::string caption = shiteiDousa;
    if (caption.empty()) caption = tables.getFieldCheckObjectDataDousaName(checkObjectIdTemp);
    if (caption.empty()) caption = own().checkStr;
    targetName_->setText(name);
    ketteiText_->setText(caption);
    if (fieldNo() == SM::FIELD_KAITEI && checkObjectIdTemp == CHECK_OBJ_DRUG_KEEPER)
        showFigure(SHOP_DRUG, SHOP_DRUG, -1, SM::NPC_MOBU);
    else
        hidePictures();
}

void KetteiBtnMC::setTakarabako(int takarabakoNo) {
    if (takarabakoNo == takarabakoNoId) return;
    record(0, 0, 0, takarabakoNo);
    apply(Look::Target);
    btnStat = STAT_CHECK;
    ketteiText_->setText("調べる");
    targetName_->setText("宝箱");
    hidePictures();
}

// The three hunt setters look the same on screen and differ only in btnStat, by which a reader of
// the button tells them apart. Clearing the ids lets the next target through its guard, even the
// one shown just before.
void KetteiBtnMC::setHunt() {
    if (btnStat == STAT_HUNT) return;
    record(0, 0, 0, 0);
    apply(Look::Hunt);
    btnStat = STAT_HUNT;
}

void KetteiBtnMC::setHuntKotei() {
    if (btnStat == STAT_HUNT_KOTEI) return;
    record(0, 0, 0, 0);
    apply(Look::Hunt);
    btnStat = STAT_HUNT_KOTEI;
}

void KetteiBtnMC::setHuntTut() {
    if (btnStat == STAT_HUNT_TUT) return;
    record(0, 0, 0, 0);
    apply(Look::Hunt);
    btnStat = STAT_HUNT_TUT;
}

void KetteiBtnMC::setNone() {
    if (btnStat == STAT_NONE) return;
    record(0, 0, 0, 0);
    apply(Look::None);
    btnStat = STAT_NONE;
}

// The flag is raised even when the button is already dimmed and setNone returns at its guard.
void KetteiBtnMC::kaihouKakuninCancel() {
    setNone();
    kaihouKakuninCancelFlg = 1;
}

void KetteiBtnMC::_delete() {
    // The click manager is reached through Main::root(), so the taps are removed only while Main
    // is running.
    if (Main::running()) {
        Tutility::_stopAllMovieClips(*this);
        Main::root().myClickManager->removeEventListenerAll(this);
    }
    mainScene_ = nullptr;
    hpGageMC_ = nullptr;
    levelGageMC_ = nullptr;
    // No setter may be called after this, as they write through pointers to the children let go
    // here.
    removeChildren();
}
