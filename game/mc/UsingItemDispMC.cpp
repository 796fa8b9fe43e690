#include "mc/UsingItemDispMC.h"

#include <stdexcept>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(UsingItemDispMC, "UsingItemDispMC");

UsingItemDispMC::UsingItemDispMC() : rt::MovieClip("UsingItemDispMC") {
    itemElement_ = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("itemElement"));
    timeText_ = dynamic_cast<rt::TextField*>(getChildByName("timeText"));
    if (!itemElement_ || !timeText_)
        throw std::logic_error("UsingItemDispMC: the drawing has no itemElement or timeText");
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
    itemElement_->removeChildren();
}

int UsingItemDispMC::timeLeft() const {
    const StatusManager& sm = Main::root().pro->statusManager;
    switch (itemStat) {
        case ITEM_ESA:
            return sm.esaInterval;
        case ITEM_LOUPE:
            return sm.loupeInterval;
        case POWER_MAMORI:
            return sm.powerUpMamoriInterval;
        case POWER_TURIUN:
            return sm.powerUpTuriunInterval;
        case POWER_TAKARABAKO:
            return sm.powerUpTakarabakoInterval;
        case POWER_SELL:
            return sm.powerUpSellInterval;
        default:
            return -1;
    }
}

void UsingItemDispMC::dropPicture() {
    if (picture_ && picture_->parent()) picture_->parent()->removeChild(picture_.get());
    picture_.reset();
}

void UsingItemDispMC::UsingItemSyori(bool bitmapResetFlg) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    if (bitmapResetFlg) dropPicture();
    const int left = timeLeft();
    if (left != -1) {
        setVisible(true);
        if (!picture_) {
            BitmapDataMaster& bmp = *root.bitmapDataMaster;
            std::shared_ptr<rt::BitmapData> image;
            if (itemStat == ITEM_ESA)
                image = bmp.getItemBenriBmp(sm.usingEsaNo);
            else if (itemStat == ITEM_LOUPE)
                image = bmp.getItemBenriBmp(sm.usingLoupeNo);
            else if (itemStat >= POWER_MAMORI && itemStat <= POWER_SELL)
                image = bmp.getPowerUpBmp(itemStat - POWER_MAMORI + 1);
            picture_ = std::make_shared<rt::Bitmap>(image);
            itemElement_->addChild(picture_);
        }
        timeText_->setText(Tutility::secHenkanMinSec(left));
        return;
    }
    if (itemStat == ITEM_ESA || itemStat == ITEM_LOUPE) {
        const int inUse = itemStat == ITEM_ESA ? sm.usingEsaNo : sm.usingLoupeNo;
        if (inUse <= 0) return;
        setVisible(false);
        if (itemStat == ITEM_ESA)
            sm.setUsingEsaNo(0);
        else
            sm.setUsingLoupeNo(0);
        dropPicture();
    } else {
        setVisible(false);
        dropPicture();
    }
}
