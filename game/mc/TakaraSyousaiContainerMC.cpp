#include "mc/TakaraSyousaiContainerMC.h"

#include <string>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"
#include "mc/TakarabakoContainerMC.h"

RT_BIND_CLASS(TakaraSyousaiContainerMC, "TakaraSyousaiContainerMC");

TakaraSyousaiContainerMC::TakaraSyousaiContainerMC() : rt::MovieClip("TakaraSyousaiContainerMC") {
    itemElement = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("itemElement"));
    pearlElement = childByName("pearlElement");
    itemNameText = std::dynamic_pointer_cast<rt::TextField>(childByName("itemNameText"));
    itemSetumeiText = std::dynamic_pointer_cast<rt::TextField>(childByName("itemSetumeiText"));
    pearlElement->setVisible(false);
}

void TakaraSyousaiContainerMC::setElement(int code) {
    if (code == 0) return;
    if (code == StatusManager::TAKARABAKO_ITEM_SINZYU) {
        itemElement->setVisible(false);
        pearlElement->setVisible(true);
        itemNameText->setText(std::string("真珠") + NUM_TEXT);
        itemSetumeiText->setText("きれいな真珠");
        return;
    }
    const auto ref = TakarabakoContainerMC::itemOf(code);
    if (ref.kind == 0) return;
    Tables& t = Main::root().pro->dataTables;
    ItemKinds::putIcon(*itemElement, ref.kind, ref.itemNo, 0.9);
    std::string name, setumei;
    if (ref.kind == ItemKinds::ITEM_SYUBETSU_2) {
        name = t.getItem1DataItemName(ref.itemNo);
        setumei = t.getItem1DataItemSetumei(ref.itemNo);
    } else if (ref.kind == ItemKinds::ITEM_SYUBETSU_1) {
        name = t.getItem2DataItemName(ref.itemNo);
        setumei = t.getItem2DataItemSetumei(ref.itemNo);
    } else {
        name = t.getItem4DataItemName(ref.itemNo);
        setumei = t.getItem4DataItemSetumei(ref.itemNo);
    }
    // Table texts mark their line break with "@"; the first one breaks the line.
    if (auto at = setumei.find('@'); at != std::string::npos) setumei.replace(at, 1, "\r");
    itemNameText->setText(name + NUM_TEXT);
    itemSetumeiText->setText(setumei);
}
