/*
 * Steps a full-field picture sequence by a single counter: play_loop raises currentIndex,
 * pictureOf turns it into a picture number and show puts that picture into the one bitmap. The
 * pictures are fetched at construction, so a step merely swaps a reference.
 */
#include "mc/EncountAntenMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"

RT_BIND_CLASS(EncountAntenMC, "EncountAntenMC");

EncountAntenMC::EncountAntenMC() : rt::MovieClip("EncountAntenMC") {
    setName("encountAntenMC");
    BitmapDataMaster& bmp = *Main::root().bitmapDataMaster;
    for (int i = 1; i <= EFFECT_MAISU; ++i)
        encountAntenBmdVec[static_cast<std::size_t>(i)] = bmp.getEncountEffect(i);
    removeChildren();
    bmp_ = std::make_shared<rt::Bitmap>();
    bmp_->setY(-150);
    addChild(bmp_);
    setMouseEnabled(false);
    setMouseChildren(false);
    show(1);
}

// Index 11 to 19 holds picture 11, then 20 to 24 give 9, 7, 5, 3 and 1. Later indexes stay on 1.
int EncountAntenMC::pictureOf(int index) {
    if (index <= EFFECT_MAISU) return index < 1 ? 1 : index;
    if (index <= 19) return EFFECT_MAISU;
    if (index <= 23) return EFFECT_MAISU - 2 * (index - 19);
    return 1;
}

void EncountAntenMC::show(int picture) {
    shown_ = picture;
    if (bmp_) bmp_->setBitmapData(encountAntenBmdVec[static_cast<std::size_t>(picture)]);
}

void EncountAntenMC::play_loop() {
    // The constructor already shows picture 1, so the first step goes straight to 2.
    ++currentIndex;
    show(pictureOf(currentIndex));
    if (currentIndex == 24) setAlpha(alpha() - 0.5);
}

void EncountAntenMC::_remove() {
    if (bmp_) {
        bmp_->setBitmapData(nullptr);
        if (bmp_->parent()) bmp_->parent()->removeChild(bmp_.get());
    }
    bmp_.reset();
    for (auto& b : encountAntenBmdVec) b.reset();
    removeChildren();
}
