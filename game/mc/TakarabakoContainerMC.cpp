#include "mc/TakarabakoContainerMC.h"

#include "engine/assets/Library.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"

RT_BIND_CLASS(TakarabakoContainerMC, "TakarabakoContainerMC");

TakarabakoContainerMC::ItemRef TakarabakoContainerMC::itemOf(int code) {
    using SM = StatusManager;
    const int grade = code / 100;
    switch (code % 100) {
        case SM::TAKARABAKO_ITEM_ESA:
            return {ItemKinds::ITEM_SYUBETSU_2, SM::ITEM_BENRI_ESA_1 + grade};
        case SM::TAKARABAKO_ITEM_LOUPE:
            return {ItemKinds::ITEM_SYUBETSU_2, SM::ITEM_BENRI_LOUPE_1 + grade};
        case SM::TAKARABAKO_ITEM_UOBITA:
            return {ItemKinds::ITEM_SYUBETSU_1, SM::ITEM_BATTLE_UOBITAN_1 + grade};
        case SM::TAKARABAKO_ITEM_HERU:
            return {ItemKinds::ITEM_SYUBETSU_1, SM::ITEM_BATTLE_HERU_1 + grade};
        case SM::TAKARABAKO_ITEM_UROKO:
            return grade == 0 ? ItemRef{ItemKinds::ITEM_SYUBETSU_4, SM::ITEM_TAKARAMONO_UROKO_1} : ItemRef{};
        case SM::TAKARABAKO_ITEM_UROKO2:
            return grade == 0 ? ItemRef{ItemKinds::ITEM_SYUBETSU_4, SM::ITEM_TAKARAMONO_UROKO_2} : ItemRef{};
        default:
            return {};
    }
}

TakarabakoContainerMC::TakarabakoContainerMC() : rt::MovieClip("TakarabakoContainerMC") {
    _item = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("_item"));
    pearlMC = childByName("pearlMC");
    pearlMC->setVisible(false);
}

void TakarabakoContainerMC::setElement(int code) {
    _item->removeChildren();
    if (code == StatusManager::TAKARABAKO_ITEM_SINZYU) {
        setVisible(true);
        pearlMC->setVisible(true);
        _item->setVisible(false);
        return;
    }
    const ItemRef ref = itemOf(code);
    if (ref.kind == 0 || code > 204) {
        setVisible(false);
        return;
    }
    setVisible(true);
    ItemKinds::putIcon(*_item, ref.kind, ref.itemNo, 1.0);
    _item->setVisible(true);
    pearlMC->setVisible(false);
}
