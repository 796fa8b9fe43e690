#include "mc/GachaGetAnimeMC.h"

#include "Main.h"
#include "Pop/GachaParts.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/GachaChusen.h"
#include "lib/Pro.h"

RT_BIND_CLASS(GachaGetAnimeMC, "GachaGetAnimeMC");

using gachaparts::need;

GachaGetAnimeMC::GachaGetAnimeMC() : rt::MovieClip("GachaGetAnimeMC") {
    infomationMC = need(*this, "infomationMC");
    levelUpMC = need<rt::DisplayObject>(*infomationMC, "levelUpMC");
    nameText = need<rt::TextField>(*infomationMC, "nameText");
    rareMC = need<rt::MovieClip>(*infomationMC, "rareMC");
    newMC = need<rt::DisplayObject>(*this, "newMC");
    daburiMC = need<rt::DisplayObject>(*this, "daburiMC");
    capsuleMC = need<rt::MovieClip>(*this, "capsuleMC");
    capsule2In = need<rt::MovieClip>(*need(*this, "capsule2MC"), "_in");
    elementMC = need(*this, "elementMC");
    elementMC->removeChildren();
}

void GachaGetAnimeMC::setElements(int syubetuTemp, const std::array<int, 3>* tousenNoVecTemp,
                                  const std::array<int, 3>* itemNoVecTemp,
                                  const std::array<int, 3>* checkNewNoVecTemp,
                                  const std::array<int, 3>* itemSyubetuNoVecTemp) {
    syubetu = syubetuTemp;
    tousenNoVec = tousenNoVecTemp;
    itemNoVec = itemNoVecTemp;
    checkNewNoVec = checkNewNoVecTemp;
    itemSyubetuNoVec = itemSyubetuNoVecTemp;
}

int GachaGetAnimeMC::tierShown() const {
    if (!tousenNoVec || indexNo < 0 || indexNo > 2) return 0;
    return (*tousenNoVec)[static_cast<std::size_t>(indexNo)];
}

void GachaGetAnimeMC::showTier(int tier) {
    const int frame = tier >= 1 && tier <= 3 ? tier : 3;
    capsuleMC->gotoAndStop(frame);
    capsule2In->gotoAndStop(frame);
    rareMC->gotoAndStop(frame);
}

void GachaGetAnimeMC::setContentNormal(int indexNoTemp) {
    indexNo = indexNoTemp;
    newMC->setVisible(false);
    daburiMC->setVisible(false);
    levelUpMC->setVisible(false);
    if (!tousenNoVec || !itemNoVec || indexNo < 0 || indexNo > 2) return;
    const auto i = static_cast<std::size_t>(indexNo);
    const int tier = (*tousenNoVec)[i], item = (*itemNoVec)[i];
    showTier(tier);
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    if (tier == gacha::TOUSEN_3) {
        nameText->setText(t.getItem4DataItemName(item));
        gachaparts::putPicture(*elementMC, root.bitmapDataMaster->getItemTakaramonoBmp(item), true);
    } else {
        nameText->setText(t.getItem2DataItemName(item));
        gachaparts::putPicture(*elementMC, root.bitmapDataMaster->getItemBattleBmp(item), true);
    }
}

void GachaGetAnimeMC::setContentKisekae(int indexNoTemp) {
    indexNo = indexNoTemp;
    if (!tousenNoVec || !itemNoVec || indexNo < 0 || indexNo > 2) return;
    const auto i = static_cast<std::size_t>(indexNo);
    const int tier = (*tousenNoVec)[i], item = (*itemNoVec)[i];
    const bool isNew = checkNewNoVec && (*checkNewNoVec)[i] == 1;
    newMC->setVisible(isNew);
    daburiMC->setVisible(!isNew);
    levelUpMC->setVisible(isNew && tier == gacha::TOUSEN_1);
    showTier(tier);
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    BitmapDataMaster& bmp = *root.bitmapDataMaster;
    if (tier != gacha::TOUSEN_3) {
        nameText->setText(item > 0 ? t.getMoriDataName(item) : "");
        gachaparts::putPicture(*elementMC, item > 0 ? bmp.getSoubiMori(item) : nullptr, true);
        return;
    }
    const int kind = itemSyubetuNoVec ? (*itemSyubetuNoVec)[i] : gacha::KIND_HEAD;
    if (item <= 0) {
        nameText->setText("");
        elementMC->removeChildren();
    } else if (kind == gacha::KIND_HEAD) {
        nameText->setText(t.getKisekaeAtamaDataName(item));
        gachaparts::putPicture(*elementMC, bmp.getSoubiHeadSh(item, 1), true);
    } else if (kind == gacha::KIND_BODY) {
        nameText->setText(t.getKisekaeKaradaDataName(item));
        gachaparts::putPicture(*elementMC, bmp.getSoubiBodySh(item, 1), true);
    } else {
        nameText->setText(t.getKisekaeFriendDataName(item));
        gachaparts::putPicture(*elementMC, bmp.getSoubiFriendSh(item, 1), true);
    }
}
