/*
 * Confirms one shop purchase and carries it out. startPop picks a detail panel by category and
 * means of payment, and the open methods fill it in, set the cost and call disableBuy when the
 * player cannot pay or cannot hold more. The minus and plus methods then change buyNum within the
 * limit openNormal found, and buyItem takes the payment and grants the item. The visibility of
 * buyBtn is the one record of whether the purchase is possible, so the checks have to be finished
 * before the player can press it.
 */
#include "Pop/ItemShopKakuninPop.h"

#include <cmath>
#include <stdexcept>

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/CollectionScene.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/ItemKinds.h"
#include "npc/NpcPlayerIn_002.h"

RT_BIND_CLASS(ItemShopKakuninPop, "ItemShopKakuninPop");

namespace {
// Escaping comes first, because escaping afterwards would also turn the inserted tag into plain
// text. Only the first @ becomes a break: "a@b@c" gives "a<br>b@c".
std::string withFirstBreak(std::string s) {
    s = MyUtil::escapeMarkup(s);
    if (auto at = s.find('@'); at != std::string::npos) s.replace(at, 1, "<br>");
    return s;
}

// The diver of a harpoon panel in the current outfit with this harpoon, stepped once into the
// raised arm so that he holds it up, and left so.
void dressDiver(NpcPlayerIn_002& fig, int mori) {
    const StatusManager& sm = Main::root().pro->statusManager;
    auto* holder = fig.getChildByName("mori");
    // The outfit is the one the player wears, but the harpoon is the one on offer, so the figure
    // previews it without changing what is equipped. A figure with no "mori" child passes a null
    // holder.
    fig.changeElement(sm.playerSoubiHead, sm.playerSoubiBody, fig.head, fig.body, mori,
                      holder ? holder->asContainer() : nullptr, NpcCharacter::NPC_PLAYER);
    fig.changeVectorUdeAge();
    fig.animSyori();
}
}  // namespace

// With 1000 money, a price of 300 and room for 2, money allows 3 and the result is 2. The price
// test comes first to keep the division away from zero.
int ItemShopKakuninPop::kosuMaxOf(double money, int price, int kosuMaxMoterukazu) {
    if (price <= 0) return kosuMaxMoterukazu;
    const int byMoney = static_cast<int>(std::floor(money / price));
    return std::min(byMoney, kosuMaxMoterukazu);
}

// The cap applies only above LEVEL_MAX; a sum that lands exactly on it is printed as it is.
std::string ItemShopKakuninPop::afterLvTextOf(int level, int gain) {
    const int after = level + gain;
    return after > StatusManager::LEVEL_MAX ? "200" : std::to_string(after);
}

// Gives null when the child is missing or is not a text field. The callers use the result without
// a check, so each name passed must exist in its panel.
std::shared_ptr<rt::TextField> ItemShopKakuninPop::text(const rt::DisplayObjectContainer& in,
                                                        std::string_view name) const {
    return std::dynamic_pointer_cast<rt::TextField>(in.childByName(name));
}

// Collects the children and puts the popup in its neutral state. startPop only shows a panel and
// never hides another, so all five have to start hidden here.
ItemShopKakuninPop::ItemShopKakuninPop() : BasePop("ItemShopKakuninPop") {
    buyBtn = mcChild<rt::DisplayObjectContainer>("buyBtn");
    buyBtnDisabled = mcChild<rt::DisplayObjectContainer>("buyBtnDisabled");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    detailNormalMC = mcChild<rt::MovieClip>("detailNormalMC");
    detailNormalUroMC = mcChild<rt::MovieClip>("detailNormalUroMC");
    detailMoriMC = mcChild<rt::MovieClip>("detailMoriMC");
    detailMoriUroMC = mcChild<rt::MovieClip>("detailMoriUroMC");
    detailKisekaeMC = mcChild<rt::MovieClip>("detailKisekaeMC");
    priceEmojiMC = mcChild<rt::MovieClip>("priceEmojiMC");
    urokoKingakuMC = mcChild<rt::MovieClip>("urokoKingakuMC");
    priceHaikei = _mc->childByName("priceHaikei");
    priceText = mcChild<rt::TextField>("priceText");
    msgTarinaiText = mcChild<rt::TextField>("msgTarinaiText");
    normalMinusBtn =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(detailNormalMC->childByName("normalMinusBtn"));
    normalPlusBtn =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(detailNormalMC->childByName("normalPlusBtn"));
    moriShMC = std::dynamic_pointer_cast<NpcPlayerIn_002>(detailMoriMC->childByName("moriShMC"));
    moriUroShMC = std::dynamic_pointer_cast<NpcPlayerIn_002>(detailMoriUroMC->childByName("moriUroShMC"));
    kisekaeShMC = std::dynamic_pointer_cast<NpcPlayerIn_002>(detailKisekaeMC->childByName("kisekaeShMC"));
    kisekaeFriendMC = std::dynamic_pointer_cast<FriendMC>(detailKisekaeMC->childByName("kisekaeFriendMC"));
    // Stops at construction when a figure is missing, since the lines below and openMori use the
    // figures without a check.
    if (!moriShMC || !moriUroShMC || !kisekaeShMC || !kisekaeFriendMC)
        throw std::logic_error("ItemShopKakuninPop: a panel lacks its figure");
    moriShMC->changeVectorTaiki();
    moriUroShMC->changeVectorTaiki();
    kisekaeShMC->changeVectorTaiki();
    kisekaeFriendMC->changeVectorTaiki();
    buyBtnDisabled->setVisible(false);
    msgTarinaiText->setVisible(false);
    urokoKingakuMC->setVisible(false);
    Tutility::toEnabled(*buyBtnDisabled, false);
    for (auto* d : {detailNormalMC.get(), detailNormalUroMC.get(), detailMoriMC.get(), detailMoriUroMC.get(),
                    detailKisekaeMC.get()})
        d->setVisible(false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("buyBtn", 0.9, BTN_BUY);
    ButtonManager& bm = *Main::root().buttonManager;
    // These two sit inside detailNormalMC, so they are added to buttons_ and given their latch by
    // hand instead of through registButton.
    buttons_.push_back(normalMinusBtn);
    buttons_.push_back(normalPlusBtn);
    bm.addEventListenerDownUp(normalMinusBtn.get(), latch(BTN_MINUS), 0.9);
    bm.addEventListenerDownUp(normalPlusBtn.get(), latch(BTN_PLUS), 0.9);
}

// Sets the same icons beside the price and on both buy buttons, so disableBuy can swap the buttons
// without touching the icons. Each of the three clips must hold all four named children.
void ItemShopKakuninPop::emojiVisible(bool money, bool uroko1, bool uroko2, bool uroko3) {
    auto set = [&](rt::DisplayObjectContainer& clip) {
        clip.getChildByName("money")->setVisible(money);
        clip.getChildByName("uroko1")->setVisible(uroko1);
        clip.getChildByName("uroko2")->setVisible(uroko2);
        clip.getChildByName("uroko3")->setVisible(uroko3);
    };
    set(*priceEmojiMC);
    set(*buyBtn->getChild<rt::MovieClip>("emoji"));
    set(*buyBtnDisabled->getChild<rt::MovieClip>("emoji"));
}

bool ItemShopKakuninPop::buyable() const {
    return buyBtn->visible();
}

// Swaps the buy button for its gray twin and shows the reason. A null message keeps the text
// already in the field, so a caller that wants its own wording sets it beforehand or passes it.
// Nothing in this class shows buyBtn again, so once disabled the purchase stays disabled.
void ItemShopKakuninPop::disableBuy(const std::string* message) {
    buyBtn->setVisible(false);
    buyBtnDisabled->setVisible(true);
    msgTarinaiText->setVisible(true);
    if (message) msgTarinaiText->setText(*message);
}

// Fills the panel for an item paid with money. It is the only panel with a quantity, so it alone
// sets kosuMax.
void ItemShopKakuninPop::openNormal(int kind) {
    auto& root = Main::root();
    Tables& t = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    detailNormalMC->setVisible(true);
    text(*detailNormalMC, "normalNameText")->setText(ItemKinds::nameOf(kind, itemNo));
    text(*detailNormalMC, "normalSetumeiText")
        ->setHtmlText(withFirstBreak(ItemKinds::setumeiOf(kind, itemNo)));
    const int held = ItemKinds::heldOf(kind, itemNo);
    text(*detailNormalMC, "normalSyozisuText")->setText("所持数：" + std::to_string(held));
    text(*detailNormalMC, "normalBuyNumText")->setText("1");
    ItemKinds::putIcon(*detailNormalMC->getChild<rt::DisplayObjectContainer>("normalItemElementMC"), kind,
                       itemNo);
    emojiVisible(true, false, false, false);
    // The price table follows itemSyubetsu, whereas the name, text and icon follow kind; the two
    // must describe the same item. The default case serves the treasures.
    switch (itemSyubetsu) {
        case StatusManager::ITEM_CATEGORY_BENRI:
            price = t.getItem1DataPrice(itemNo);
            break;
        case StatusManager::ITEM_CATEGORY_BATTLE:
            price = t.getItem2DataPrice(itemNo);
            break;
        case StatusManager::ITEM_CATEGORY_KAIHUKU:
            price = t.getItem3DataPrice(itemNo);
            break;
        default:
            price = t.getItem4DataPrice(itemNo);
            break;
    }
    priceText->setText(std::to_string(price * buyNum));
    // The room left is needed first, because it bounds kosuMax and also decides the message below.
    kosuMaxMoterukazu = StatusManager::ITEM_MAX - held;
    kosuMax = kosuMaxOf(sm.money, price, kosuMaxMoterukazu);
    // Past this test the player can pay for at least one and hold at least one, so kosuMax is 1 or
    // more and the wrap in minusSyori cannot reach 0. When the test fails, the quantity buttons
    // are hidden to keep that true.
    if (price > sm.money || kosuMaxMoterukazu <= 0) {
        static const std::string full = "これ以上持てません";
        // A full stock is reported even when money is short too. For a lack of money alone the
        // null keeps the field's own text.
        disableBuy(kosuMaxMoterukazu <= 0 ? &full : nullptr);
        normalMinusBtn->setVisible(false);
        normalPlusBtn->setVisible(false);
        text(*detailNormalMC, "normalBuyNumText")->setText("-");
    }
}

// Turns the popup from a purchase into an exchange: the single price gives way to two scale
// counts, and both buttons are relabelled so that either one reads correctly.
void ItemShopKakuninPop::setUrokoCosts(int cost1, int cost2) {
    const StatusManager& sm = Main::root().pro->statusManager;
    uroko1Price = cost1;
    uroko2Price = cost2;
    priceText->setVisible(false);
    priceEmojiMC->setVisible(false);
    priceHaikei->setVisible(false);
    urokoKingakuMC->setVisible(true);
    for (auto* b : {buyBtn.get(), buyBtnDisabled.get()}) {
        auto* label = b->getChild<rt::TextField>("_text");
        label->setText("交換");
        b->getChildByName("emoji")->setVisible(false);
    }
    // Set before the check below, as disableBuy(nullptr) shows whatever text the field holds.
    msgTarinaiText->setText("ウロコが足りません");
    urokoKingakuMC->getChild<rt::TextField>("uroko1Num")
        ->setText("×\u3000" + MyUtil::numberFormat(uroko1Price));
    urokoKingakuMC->getChild<rt::TextField>("uroko2Num")
        ->setText("×\u3000" + MyUtil::numberFormat(uroko2Price));
    // Both ranks must be covered, and holding exactly the cost is enough. With costs of 3 and 1,
    // holding 5 and 0 disables the exchange.
    if (sm.getItem4Vec[StatusManager::UROKO_RANK_1] < uroko1Price ||
        sm.getItem4Vec[StatusManager::UROKO_RANK_2] < uroko2Price)
        disableBuy(nullptr);
}

void ItemShopKakuninPop::openNormalUro() {
    Tables& t = Main::root().pro->dataTables;
    detailNormalUroMC->setVisible(true);
    text(*detailNormalUroMC, "normalUroNameText")->setText(t.getItem4DataItemName(itemNo));
    text(*detailNormalUroMC, "normalUroSetumeiText")
        ->setHtmlText(withFirstBreak(t.getItem4DataItemSetumei(itemNo)));
    ItemKinds::putIcon(*detailNormalUroMC->getChild<rt::DisplayObjectContainer>("normalUroItemElementMC"),
                       ItemKinds::ITEM_SYUBETSU_4, itemNo);
    // The gray twin moves together with buyBtn, so it appears in the same place when disableBuy
    // swaps them.
    for (auto* b : {buyBtn.get(), buyBtnDisabled.get(), closeBtn.get()}) b->setY(NORMAL_URO_BUTTON_Y);
    urokoKingakuMC->setY(NORMAL_URO_KINGAKU_Y);
    setUrokoCosts(static_cast<int>(t.getItem4DataUroko1Maisu(itemNo)),
                  static_cast<int>(t.getItem4DataUroko2Maisu(itemNo)));
}

// Serves both harpoon panels. Their children differ only by prefix, so p + "NameText" finds
// moriNameText or moriUroNameText.
void ItemShopKakuninPop::openMori(bool uro) {
    auto& root = Main::root();
    Tables& t = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    auto& panel = uro ? detailMoriUroMC : detailMoriMC;
    const std::string p = uro ? "moriUro" : "mori";
    panel->setVisible(true);
    text(*panel, p + "BeforeLvText")->setText(std::to_string(sm.playerLevel));
    text(*panel, p + "AfterLvText")->setText(afterLvTextOf(sm.playerLevel, t.getMoriDataLevelUp(itemNo)));
    text(*panel, p + "NameText")->setText(t.getMoriDataName(itemNo));
    text(*panel, p + "SetumeiText")->setHtmlText(withFirstBreak(t.getMoriDataSetumei(itemNo)));
    ItemKinds::putBitmap(*panel->getChild<rt::DisplayObjectContainer>(p + "ItemElementMC"),
                         root.bitmapDataMaster->getSoubiMori(itemNo), 1.4);
    dressDiver(uro ? *moriUroShMC : *moriShMC, itemNo);
    // A harpoon is bought singly, so the money branch compares the bare price and needs no
    // quantity. It returns before the layout changes that belong to the scale exchange.
    if (!uro) {
        emojiVisible(true, false, false, false);
        price = t.getMoriDataPrice(itemNo);
        priceText->setText(std::to_string(price));
        if (price > sm.money) disableBuy(nullptr);
        return;
    }
    for (auto* b : {buyBtn.get(), buyBtnDisabled.get(), closeBtn.get()}) b->setY(MORI_URO_BUTTON_Y);
    msgTarinaiText->setY(MORI_URO_MSG_Y);
    urokoKingakuMC->setY(MORI_URO_KINGAKU_Y);
    setUrokoCosts(t.getMoriDataUroko1Maisu(itemNo), t.getMoriDataUroko2Maisu(itemNo));
}

// The fields are set before any panel opens, because the open methods read itemNo and buyNum. The
// scene is only borrowed: it may be null, and otherwise it has to stay alive until _delete clears
// the pointer.
void ItemShopKakuninPop::startPop(int itemSyubetsuTemp, int itemNoTemp, int howToBuyTemp,
                                  CollectionScene* mainScene) {
    itemSyubetsu = itemSyubetsuTemp;
    itemNo = itemNoTemp;
    howToBuy = howToBuyTemp;
    scene_ = mainScene;
    buyNum = 1;
    BasePop::startPop();
    const bool uroko = howToBuy == StatusManager::BUY_UROKO;
    if (auto* title = _mc->getChild<rt::TextField>("titleText"))
        title->setText(uroko ? "交換の確認" : "購入の確認");
    // The first three categories are opened as money purchases whatever howToBuy says, and buyItem
    // charges them the same way. Only treasures and harpoons have a scale version.
    switch (itemSyubetsu) {
        case StatusManager::ITEM_CATEGORY_BENRI:
        case StatusManager::ITEM_CATEGORY_BATTLE:
        case StatusManager::ITEM_CATEGORY_KAIHUKU:
            openNormal(ItemKinds::kindOfCategory(itemSyubetsu));
            break;
        case StatusManager::ITEM_CATEGORY_TAKARAMONO:
            if (uroko)
                openNormalUro();
            else
                openNormal(ItemKinds::ITEM_SYUBETSU_4);
            break;
        case StatusManager::ITEM_CATEGORY_MORI:
            openMori(uroko);
            break;
        default:
            break;
    }
}

// Wraps around: with kosuMax 5, minus at 1 goes to 5, and plus at 5 goes back to 1.
void ItemShopKakuninPop::minusSyori() {
    buyNum = buyNum <= 1 ? kosuMax : buyNum - 1;
    reloadBuyNum();
}

void ItemShopKakuninPop::plusSyori() {
    buyNum = buyNum >= kosuMax ? 1 : buyNum + 1;
    reloadBuyNum();
}

// Only the quantity and the total are redrawn; price and kosuMax stay as openNormal set them.
void ItemShopKakuninPop::reloadBuyNum() {
    text(*detailNormalMC, "normalBuyNumText")->setText(std::to_string(buyNum));
    priceText->setText(std::to_string(static_cast<long long>(price) * buyNum));
}

// Does not check money, scales or room itself, so the caller must call it only while buyable() is
// true. Each call pays and grants once more. The price, the costs and buyNum must still be those
// left by startPop and the quantity buttons.
void ItemShopKakuninPop::buyItem() {
    StatusManager& sm = Main::root().pro->statusManager;
    const bool uroko = howToBuy == StatusManager::BUY_UROKO;
    // Scales are kept among the treasure items, so paying means adding a negative number of each
    // rank.
    auto payUroko = [&] {
        sm.addItem4(StatusManager::UROKO_RANK_1, -uroko1Price);
        sm.addItem4(StatusManager::UROKO_RANK_2, -uroko2Price);
    };
    switch (itemSyubetsu) {
        case StatusManager::ITEM_CATEGORY_BENRI:
            sm.addMoney(-price * buyNum);
            sm.addItem1(itemNo, buyNum);
            break;
        case StatusManager::ITEM_CATEGORY_BATTLE:
            sm.addMoney(-price * buyNum);
            sm.addItem2(itemNo, buyNum);
            break;
        case StatusManager::ITEM_CATEGORY_KAIHUKU:
            sm.addMoney(-price * buyNum);
            sm.addItem3(itemNo, buyNum);
            break;
        case StatusManager::ITEM_CATEGORY_TAKARAMONO:
            // An exchange grants exactly one and ignores buyNum. It also sets the item's bought
            // flag, which the money branch leaves alone.
            if (uroko) {
                payUroko();
                sm.addItem4(itemNo, 1);
                sm.setItem4BuyFlg(itemNo);
                // Called after the payment, so the scene is told once the scale counts have
                // changed.
                if (scene_) scene_->urokoHeaderDisp(true);
            } else {
                sm.addMoney(-price * buyNum);
                sm.addItem4(itemNo, buyNum);
            }
            break;
        case StatusManager::ITEM_CATEGORY_MORI:
            if (uroko) {
                payUroko();
                sm.setGetSoubiMori(itemNo);
                if (scene_) scene_->urokoHeaderDisp(true);
            } else {
                // No quantity here: the harpoon is granted once, so its price is taken once.
                sm.addMoney(-price);
                sm.setGetSoubiMori(itemNo);
            }
            break;
        default:
            break;
    }
}

void ItemShopKakuninPop::_delete() {
    scene_ = nullptr;
    BasePop::_delete();
}
