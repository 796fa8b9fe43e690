// The collection dialogs played as a player plays them: the real root over a fresh save, the
// dialogs hosted the way the scene of play hosts them (slots polled each frame, the scene's
// work on each bit), real taps, and the save written on the frame the state changed, read back
// from the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "Pop/CollectionScene.h"
#include "Pop/HpKaihukuPop.h"
#include "Pop/IkesuIppaiPop.h"
#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/PopHost.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/IkesuContainerElementMC.h"
#include "mc/IkesuContainerMC.h"
#include "mc/ItemContainerElementMC.h"
#include "mc/ItemContainerMC.h"
#include "mc/ShopItemContainerMC.h"
#include "mc/ShopItemContainersMC.h"
#include "mc/ZukanContainerListMC.h"
#include "mc/ZukanContainerMC.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/SaveValue.h"

namespace {

using testsupport::tapOn;

// A rewarded video that answers after a number of frames.
class FrameAds : public AdManager {
  public:
    // Nothing is answered here: the request is kept and the countdown restarts from delay. A
    // second request before the answer replaces the first callback, which is then not called.
    void playRewardedAd(const std::string& name, const VideoCallback& cb) override {
        asked = name;
        pending = cb;
        wait = delay;
    }
    // With delay 5 the count goes 4, 3, 2, 1, 0 and the fifth call gives the answer. Without a
    // pending request the count stands still.
    void frame() {
        if (pending && --wait <= 0) {
            // The callback is moved out and the slot emptied before the call, so a callback that
            // asks for another video leaves a new request that is not wiped afterwards.
            auto cb = std::move(pending);
            pending = nullptr;
            cb(answer);
        }
    }
    // The answer is read when the countdown ends, not when the video is asked for, so a test may
    // set it at any point before that.
    std::string asked, answer = "finished";
    int delay = 5, wait = 0;
    VideoCallback pending;
};

// The scene's side for the collection dialogs, as the scene of play does it.
class Host : public CollectionScene {
  public:
    // Each dialog's slot is registered with the handlers that answer its button bits when the host
    // is polled. The handlers capture this, so the object must stay at one address; the fixture
    // keeps it behind a unique_ptr.
    explicit Host(Main& root)
        : root_(root), host([&root](const std::shared_ptr<rt::DisplayObject>& p) { root.addChild(p); }) {
        // The item effect is made once and kept hidden. Dialogs that need it get this same clip
        // through itemTojoEnsyutuMC().
        effect = rt::Library::current().createAs<rt::MovieClip>("hud_itemTojoEnsyutuMC");
        effect->setX(320);
        effect->setY(StatusManager::ITEM_ENSYUTU_START_Y);
        effect->setVisible(false);
        root.addChild(effect);
        StatusManager& sm = root.pro->statusManager;
        // BTN_HANTEN has its own hook, apart from the else-if chain in act, so it does not compete
        // with the close, select and sale bits for their order of precedence.
        host.add(ikesuPop, {.beforeStep =
                                [](IkesuPop& p) {
                                    if (p.buttonFlg & IkesuPop::BTN_HANTEN) p.startChangeHanten();
                                },
                            .act =
                                [this](IkesuPop& p) {
                                    // One action per call: closing wins over selecting all, and
                                    // that over selling, when several bits are set together.
                                    if (p.buttonFlg & IkesuPop::BTN_CLOSE)
                                        p.closePop();
                                    else if (p.buttonFlg & IkesuPop::BTN_ALL_SELECT)
                                        p.pushAllSelect();
                                    else if (p.buttonFlg & IkesuPop::BTN_SALE) {
                                        // Nothing is sold yet. The confirmation gets the number of
                                        // fish and the sum as they stand at this press, and is
                                        // started only if the host returned a dialog.
                                        if (auto* s = host.open(ikesuSalePop, [] {
                                                return std::make_shared<IkesuSalePop>();
                                            }))
                                            s->startPop(p.getFishNum(), p.getMoneyNum());
                                    }
                                }});
        // This dialog only confirms; the sale itself runs in the preserve through startSale().
        // ikesuPop must therefore still be open, which holds because the confirmation is opened
        // from the preserve's own handler.
        host.add(ikesuSalePop, {.act = [this](IkesuSalePop& p) {
                     if (p.buttonFlg & IkesuSalePop::BTN_CLOSE) p.closePop();
                     if (p.buttonFlg & IkesuSalePop::BTN_SALE) {
                         p.closePop();
                         ikesuPop->startSale();
                         root_.soundMaster->playSE("SE_baikyaku");
                     }
                 }});
        host.add(ikesuIppaiPop, {.act = [](IkesuIppaiPop& p) {
                     if (p.buttonFlg & IkesuIppaiPop::BTN_CLOSE) p.closePop();
                 }});
        // The recovery offer has several ways to pay, tried in the order of the chain. BTN_WATCH
        // only asks for the video, whose answer comes frames later; BTN_ITEM opens the bag and
        // leaves the offer open behind it.
        host.add(hpKaihukuPop, {.act = [this, &sm](HpKaihukuPop& p) {
                     // The request is a one-shot flag: it is counted in place of a notice and
                     // cleared at once, or the next poll would count it again.
                     if (p.noAdRequest) {
                         ++noAdPops;
                         p.noAdRequest = false;
                     }
                     if (p.buttonFlg & HpKaihukuPop::BTN_CLOSE)
                         p.closePop();
                     else if (p.buttonFlg & HpKaihukuPop::BTN_WATCH)
                         p.requestAd();
                     else if (p.buttonFlg & HpKaihukuPop::BTN_DAIYA)
                         p.useDaiya();
                     else if (p.buttonFlg & HpKaihukuPop::BTN_ITEM)
                         openBag(StatusManager::ITEM_USE_STAT_KAIHUKU);
                     else if (p.buttonFlg & HpKaihukuPop::BTN_TICKET)
                         p.useTicket();
                     (void)sm;
                 }});
        // A chosen item goes before the close and tab bits. selectItemNo 0 means that nothing is
        // chosen.
        host.add(itemPop, {.act = [this](ItemPop& p) {
                     auto& list = *p.itemContainerMC;
                     if (list.selectItemNo != 0) {
                         if (auto* u = host.open(itemUsePop, [] { return std::make_shared<ItemUsePop>(); }))
                             u->startPop(list.selectItemNo, list.selectItemStat);
                         // Cleared whether or not the dialog opened; a number left here would ask
                         // for the use dialog again on the next poll.
                         list.selectItemNo = 0;
                         list.selectItemStat = 0;
                     } else if (p.buttonFlg & ItemPop::BTN_CLOSE) {
                         p.closePop();
                     } else {
                         // The four tab bits must be adjacent: tab 3 is tested as BTN_TAB1 shifted
                         // left by 2.
                         for (int t = 1; t <= 4; ++t)
                             if (p.buttonFlg & (ItemPop::BTN_TAB1 << (t - 1))) p.changeTab(t);
                     }
                 }});
        // Using an item closes the bag and starts the effect; the item itself is applied in
        // endItemEnsyutu(), handed over as the callback for the effect's end.
        host.add(itemUsePop, {.act = [this](ItemUsePop& p) {
                     if (p.buttonFlg & ItemUsePop::BTN_YAMERU) {
                         p.closePop();
                     } else if (p.buttonFlg & ItemUsePop::BTN_USE) {
                         if (itemPop) {
                             // Alpha 0 takes the bag out of sight at once, without waiting for its
                             // closing to finish.
                             itemPop->setAlpha(0);
                             itemPop->closePop();
                         }
                         p.startUseItem(this, [this] { endItemEnsyutu(); });
                         // The offer is open here when the bag was reached through its BTN_ITEM.
                         // From the field the slot is empty, hence the check.
                         if (hpKaihukuPop) hpKaihukuPop->closePop();
                     }
                 }});
        // Closing the shop also takes away the scale counters. A purchase request is looked at
        // separately from the close bit, not as its alternative.
        host.add(itemShopPop, {.act = [this](ItemShopPop& p) {
                     if (p.buttonFlg & ItemShopPop::BTN_CLOSE) {
                         p.closePop();
                         urokoHeaderDisp(false);
                     }
                     if (p.kakuninRequest.itemSyubetsu != 0) {
                         // The request is copied and reset before the confirmation opens, so one
                         // tap on the shelf gives one confirmation. An itemSyubetsu of 0 marks an
                         // empty request.
                         const auto r = p.kakuninRequest;
                         p.kakuninRequest = {};
                         if (auto* k =
                                 host.open(kakuninPop, [] { return std::make_shared<ItemShopKakuninPop>(); }))
                             k->startPop(r.itemSyubetsu, r.itemNo, r.howToBuy, this);
                     }
                 }});
        host.add(kakuninPop, {.act = [this](ItemShopKakuninPop& p) {
                     if (p.buttonFlg & ItemShopKakuninPop::BTN_CLOSE) {
                         p.closePop();
                     } else if (p.buttonFlg & ItemShopKakuninPop::BTN_BUY) {
                         // The purchase comes first, because the harpoon result and the reloaded
                         // shelf both show the state after it. Only the harpoon category gets a
                         // result dialog; bait goes straight back to the shop.
                         p.buyItem();
                         if (p.itemSyubetsu == StatusManager::ITEM_CATEGORY_MORI) {
                             if (auto* m = host.open(
                                     moriPop, [] { return std::make_shared<ItemShopMoriKakuninPop>(); }))
                                 m->startPop(p.itemNo);
                         }
                         // Without the reload the shelf would keep showing the state before the
                         // purchase, such as a harpoon that is now sold out. The shop must still
                         // be open under its confirmation.
                         itemShopPop->reloadDisp();
                         p.closePop();
                         // Hidden at once, so that the closing confirmation does not stay in view
                         // with the harpoon result.
                         p.setVisible(false);
                         root_.soundMaster->playSE("SE_baikyaku");
                     } else if (p.buttonFlg & ItemShopKakuninPop::BTN_MINUS) {
                         p.minusSyori();
                     } else if (p.buttonFlg & ItemShopKakuninPop::BTN_PLUS) {
                         p.plusSyori();
                     }
                 }});
        host.add(
            moriPop, {.act = [this, &sm](ItemShopMoriKakuninPop& p) {
                if (p.buttonFlg & ItemShopMoriKakuninPop::BTN_SOUBI) {
                    // Only the third place carries a number, the harpoon's; the other two get
                    // BLANK_NO.
                    sm.setSoubi(StatusManager::BLANK_NO, StatusManager::BLANK_NO, p.itemNo);
                    root_.soundMaster->playSE("SE_soubi");
                }
                // Both buttons end the dialog. This test stands apart from the one above so that
                // equipping closes it too.
                if (p.buttonFlg & (ItemShopMoriKakuninPop::BTN_SOUBI | ItemShopMoriKakuninPop::BTN_CLOSE)) {
                    p.closePop();
                    p.setVisible(false);
                }
            }});
        host.add(
            zukanPop, {.act = [this](ZukanPop& p) {
                // The early returns give the buttons precedence: a cell tapped on the same poll is
                // not looked at until a later one.
                if (p.buttonFlg & ZukanPop::BTN_CLOSE) return p.closePop();
                if (p.buttonFlg & ZukanPop::BTN_LEFT) return p.moveLeft();
                if (p.buttonFlg & ZukanPop::BTN_LEFT5) return p.moveLeft5();
                if (p.buttonFlg & ZukanPop::BTN_RIGHT) return p.moveRight();
                if (p.buttonFlg & ZukanPop::BTN_RIGHT5) return p.moveRight5();
                auto* page = p.shownPage();
                // Bit 1 of the page says that a cell was tapped, and selectContainerFlg is that
                // cell's index in the page. There may be no shown page, so the pointer is tested
                // first.
                if (page && (page->buttonFlg & 1)) {
                    auto& cell = page->zukanContainerVec[static_cast<std::size_t>(page->selectContainerFlg)];
                    if (auto* d = host.open(syousaiPop, [] { return std::make_shared<ZukanSyousaiPop>(); })) {
                        d->startPop(cell->zukanNo, cell->mihakkenFlg);
                        root_.soundMaster->playSE("SE_pera");
                        // The grid's arrows are hidden while the detail is open; the detail's
                        // close handler shows them again.
                        p.buttonVisible(false);
                    }
                    // The tap is used up even if no detail was opened, otherwise the same cell
                    // would be answered on each later poll.
                    page->buttonFlg = 0;
                    page->selectContainerFlg = 0;
                }
            }});
        host.add(syousaiPop, {.act = [this](ZukanSyousaiPop& p) {
                     if (p.buttonFlg & ZukanSyousaiPop::BTN_CLOSE) {
                         p.closePop();
                         if (zukanPop) zukanPop->buttonVisible(true);
                     } else if (p.buttonFlg & ZukanSyousaiPop::BTN_LEFT) {
                         p.moveLeft();
                     } else if (p.buttonFlg & ZukanSyousaiPop::BTN_RIGHT) {
                         p.moveRight();
                     }
                 }});
    }

    // The context tells the bag where it was opened from: the recovery offer passes
    // ITEM_USE_STAT_KAIHUKU, the bait test ITEM_USE_STAT_MAIN.
    void openBag(int context) {
        if (auto* b = host.open(itemPop, [] { return std::make_shared<ItemPop>(); })) b->startPop(context);
    }
    // Runs at the effect's end and reads the item from the use dialog, so that dialog must still
    // be in its slot; with an empty slot nothing is applied. Input comes back only if the applied
    // effect asks for it.
    void endItemEnsyutu() {
        if (!itemUsePop) return;
        const auto e = ItemUsePop::applyItemEffect(itemUsePop->itemStat, itemUsePop->itemNo);
        if (e.inputOn) tapOn = true;
    }
    // The scene's hunt start: the recovery offer at a tenth of life, the full notice at 200 fish.
    bool battleStart() {
        StatusManager& sm = root_.pro->statusManager;
        // Life is checked before the preserve, so a weak diver with a full preserve gets the
        // recovery offer. With a maximum of 100, life 10 brings the offer and life 11 passes.
        if (sm.playerLife <= sm.playerLifeMax * 0.1) {
            if (auto* h = host.open(hpKaihukuPop, [] { return std::make_shared<HpKaihukuPop>(); }))
                h->startPop();
            return false;
        }
        // A preserve of 200 refuses the hunt at 200 fish and lets it start at 199.
        if (sm.checkIkesuFishNum() >= sm.ikesuSize) {
            if (auto* n = host.open(ikesuIppaiPop, [] { return std::make_shared<IkesuIppaiPop>(); }))
                n->startPop();
            return false;
        }
        return true;
    }

    void helpStart(int, bool) override {}
    void urokoHeaderDisp(bool show) override { urokoHeader = show; }
    // The answer follows the slot, not what is seen: the handler hides the dialog as soon as it
    // closes, while the slot may still be filled.
    bool hasItemShopMoriKakuninPop() const override { return moriPop != nullptr; }
    std::shared_ptr<rt::MovieClip> itemTojoEnsyutuMC() override { return effect; }
    void tapEnabled(bool enabled) override { tapOn = enabled; }
    void showBattleButtons() override {}

    Main& root_;
    PopHost host;
    // An empty slot means that the dialog is not open; the tests wait for null to know that a
    // close has finished.
    std::shared_ptr<IkesuPop> ikesuPop;
    std::shared_ptr<IkesuSalePop> ikesuSalePop;
    std::shared_ptr<IkesuIppaiPop> ikesuIppaiPop;
    std::shared_ptr<HpKaihukuPop> hpKaihukuPop;
    std::shared_ptr<ItemPop> itemPop;
    std::shared_ptr<ItemUsePop> itemUsePop;
    std::shared_ptr<ItemShopPop> itemShopPop;
    std::shared_ptr<ItemShopKakuninPop> kakuninPop;
    std::shared_ptr<ItemShopMoriKakuninPop> moriPop;
    std::shared_ptr<ZukanPop> zukanPop;
    std::shared_ptr<ZukanSyousaiPop> syousaiPop;
    std::shared_ptr<rt::MovieClip> effect;
    bool urokoHeader = false;
    bool tapOn = true;
    // A running total that no one resets, so the advert test expects sums over its cases rather
    // than a count for each.
    int noAdPops = 0;
};

class CollectionE2ETest : public ::testing::Test {
  protected:
    // The plain pointer to the advert is taken before the root becomes its owner, and stays good
    // only while the root keeps that manager. The host comes last because its constructor already
    // uses the root.
    void SetUp() override {
        Main& root = w.start();
        auto ads = std::make_unique<FrameAds>();
        this->ads = ads.get();
        root.adManager = std::move(ads);
        host = std::make_unique<Host>(root);
    }
    StatusManager& sm() { return w.sm(); }
    // One frame: the runtime, the advert, the scene's polling, the save of a changed state.
    void frame(int n = 1) {
        // The order matters: a video's answer is given before the poll, so the handlers can see
        // its result on the same frame, and play_loop() comes last, so a change made by a handler
        // is saved on that frame and not on the next.
        for (int i = 0; i < n; ++i) {
            w.h.step();
            ads->frame();
            host->host.poll();
            sm().play_loop();
        }
    }
    // The two frames after the press let the poll answer it, so a test can check the result
    // straight after a tap.
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        frame(2);
    }
    // Read from the store and not from StatusManager, so a change that was never written fails the
    // test.
    const SaveValue& saved(const char* key) { return w.save->disk.get(key); }

    // Declared before the host, the world is destroyed after it; the host holds a reference to the
    // world's root.
    testsupport::GameWorld w;
    FrameAds* ads = nullptr;
    std::unique_ptr<Host> host;
};

TEST_F(CollectionE2ETest, SellingTwoFishWithAndWithoutThePowerUp) {
    for (const bool power : {false, true}) {
        // Both rounds share one world, so the slots, the money and the power-up are set anew for
        // each.
        for (auto& s : sm().ikesuVec) s = 0;
        sm().ikesuVec[0] = 1;  // price 20
        sm().ikesuVec[1] = 2;  // price 20
        sm().ikesuVec[2] = 3;
        sm().money = 0;
        sm().powerUpSellInterval = power ? 120 : -1;
        host->host.open(host->ikesuPop, [] { return std::make_shared<IkesuPop>(); })->startPop(host.get());
        frame(8);
        // The rows run from the last filled slot to the first: row 0 is slot 2, row 1 is slot 1
        // and row 2 is slot 0.
        auto rows = host->ikesuPop->ikesuContainerMC->shownOrder();
        tap(*rows[1]->checkBoxTapAreaMC);  // slot 1
        tap(*rows[2]->checkBoxTapAreaMC);  // slot 0
        tap(*host->ikesuPop->_mc->getChildByName("saleBtn"));
        frame(8);
        ASSERT_NE(host->ikesuSalePop, nullptr);
        tap(*host->ikesuSalePop->_mc->getChildByName("saleBtn"));
        frame(12);
        // Two fish at 20 make 40; with the power-up running they pay a fifth more, 48.
        const int paid = power ? 48 : 40;
        EXPECT_EQ(sm().money, paid);
        EXPECT_EQ(host->ikesuPop->fishNumText->text(), "1/200");
        EXPECT_EQ(host->ikesuSalePop, nullptr);
        EXPECT_EQ(saved("money"), SaveValue(paid));
        auto ikesu = sm().ikesuVec;
        // Slots 0 and 1 were sold and the fish left in slot 2 moved down to slot 0: the preserve
        // closes its gaps.
        EXPECT_EQ(ikesu[0], 3);
        EXPECT_EQ(ikesu[1], 0);
        tap(*host->ikesuPop->_mc->getChildByName("closeBtn"));
        frame(10);
        EXPECT_EQ(host->ikesuPop, nullptr);
    }
}

TEST_F(CollectionE2ETest, TheFullNoticeInsteadOfAHuntAtTwoHundredFish) {
    for (auto& s : sm().ikesuVec) s = 1;
    // Full life keeps the recovery offer, which is checked first, from taking the place of the
    // full notice.
    sm().playerLife = sm().playerLifeMax;
    EXPECT_FALSE(host->battleStart());
    frame(8);
    ASSERT_NE(host->ikesuIppaiPop, nullptr);
    tap(*host->ikesuIppaiPop->_mc->getChildByName("closeBtn"));
    frame(6);
    EXPECT_EQ(host->ikesuIppaiPop, nullptr);
    // Emptying the last slot leaves 199 fish, one below the limit.
    sm().ikesuVec[199] = 0;
    EXPECT_TRUE(host->battleStart());
}

TEST_F(CollectionE2ETest, BuyTwoBaitThenHarpoonTwoAndEquipIt) {
    sm().money = 10000;
    sm().getItem1Vec[1] = 0;
    // Harpoon 2 must not be owned yet: it is the first thing on the shelf and puts the bait at
    // index 1.
    sm().getMoriVec[2] = 0;
    sm().playerLevel = 1;
    sm().playerKeikenRui = 0;
    const int baitPrice = w.pro().dataTables.getItem1DataPrice(1);
    const int moriPrice = w.pro().dataTables.getMoriDataPrice(2);
    host->host.open(host->itemShopPop, [] { return std::make_shared<ItemShopPop>(); })
        ->startPop(host.get(), 1);
    frame(8);
    auto& entries = host->itemShopPop->shopItemContainersMC->shopItemContainerVec;
    tap(*entries[1]);  // bait 1 (the harpoon comes first)
    frame(8);
    ASSERT_NE(host->kakuninPop, nullptr);
    // The quantity starts at 1, so a single plus buys two.
    tap(*host->kakuninPop->normalPlusBtn);
    tap(*host->kakuninPop->buyBtn);
    frame(10);
    EXPECT_EQ(sm().getItem1Vec[1], 2);
    EXPECT_EQ(sm().money, 10000 - 2 * baitPrice);
    EXPECT_EQ(host->kakuninPop, nullptr);
    tap(*host->itemShopPop->shopItemContainersMC->shopItemContainerVec[0]);
    frame(8);
    ASSERT_NE(host->kakuninPop, nullptr);
    tap(*host->kakuninPop->buyBtn);
    frame(4);
    ASSERT_NE(host->moriPop, nullptr);
    const int gain = w.pro().dataTables.getMoriDataLevelUp(2);
    // The harpoon raises the level by the amount in its own table row, added to the starting level
    // 1.
    EXPECT_EQ(sm().playerLevel, 1 + gain);
    EXPECT_TRUE(host->itemShopPop->shopItemContainersMC->shopItemContainerVec[0]->soldOut());
    tap(*host->moriPop->_mc->getChildByName("soubiBtn"));
    frame(12);
    EXPECT_EQ(host->moriPop, nullptr);
    EXPECT_EQ(sm().getMoriVec[2], 1);
    EXPECT_EQ(sm().playerSoubiMori, 2);
    EXPECT_EQ(sm().money, 10000 - 2 * baitPrice - moriPrice);
    EXPECT_EQ(saved("playerSoubiMori"), SaveValue(2));
    EXPECT_EQ(saved("playerLevel"), SaveValue(1 + gain));
    EXPECT_EQ(saved("playerKeikenRui"), SaveValue(sm().playerKeikenRui));
}

TEST_F(CollectionE2ETest, TheScaleShopTutorialEndsWithTheShopClosingItself) {
    // This stock of scales lets the purchase of harpoon 10 go through; the harpoon itself is not
    // owned at the start.
    sm().getItem4Vec[1] = 10;
    sm().getItem4Vec[2] = 1;
    sm().getMoriVec[10] = 0;
    host->host.open(host->itemShopPop, [] { return std::make_shared<ItemShopPop>(); })
        ->startPop(host.get(), 11);
    host->itemShopPop->setUrokoShopTut();
    frame(8);
    EXPECT_TRUE(host->urokoHeader);
    tap(*host->itemShopPop->shopItemContainersMC->shopItemContainerVec[1]);  // not tappable
    frame(4);
    EXPECT_EQ(host->kakuninPop, nullptr);
    tap(*host->itemShopPop->shopItemContainersMC->shopItemContainerVec[0]);
    frame(8);
    ASSERT_NE(host->kakuninPop, nullptr);
    tap(*host->kakuninPop->buyBtn);
    frame(8);
    ASSERT_NE(host->moriPop, nullptr);
    // The shop's close button is back once the harpoon is bought, yet the test does not tap it.
    EXPECT_TRUE(host->itemShopPop->closeBtn->visible());
    tap(*host->moriPop->_mc->getChildByName("closeBtn"));
    // Only the harpoon result was closed by a tap; within these frames the shop has to close by
    // itself.
    frame(20);
    EXPECT_EQ(host->moriPop, nullptr);
    EXPECT_EQ(host->itemShopPop, nullptr);
    EXPECT_FALSE(host->urokoHeader);
    EXPECT_EQ(sm().getMoriVec[10], 1);
    EXPECT_EQ(saved("getMoriVec"), SaveValue(SaveValue::VI(sm().getMoriVec)));
}

TEST_F(CollectionE2ETest, UsingBaitFromTheBag) {
    sm().getItem1Vec[1] = 2;
    host->openBag(StatusManager::ITEM_USE_STAT_MAIN);
    frame(8);
    tap(*host->itemPop->itemContainerMC->itemElementVec[0]->useBtn);
    frame(8);
    ASSERT_NE(host->itemUsePop, nullptr);
    tap(*host->itemUsePop->useBtn);
    // Input is off while the effect runs, and the bait is not applied until its end.
    EXPECT_FALSE(host->tapOn);
    // Long enough for the effect to finish, the callback to apply the bait and both dialogs to
    // leave their slots.
    frame(80);
    EXPECT_EQ(host->itemUsePop, nullptr);
    EXPECT_EQ(host->itemPop, nullptr);
    EXPECT_TRUE(host->tapOn);
    EXPECT_EQ(sm().usingEsaNo, 1);
    EXPECT_EQ(sm().esaInterval, 180);
    EXPECT_EQ(sm().getItem1Vec[1], 1);
    EXPECT_EQ(saved("usingEsaNo"), SaveValue(1));
}

TEST_F(CollectionE2ETest, RecoveryByPearlsAndByAdvertAnswers) {
    sm().playerLifeMax = 100;
    sm().playerLife = 10;
    sm().pearl = 15;
    EXPECT_FALSE(host->battleStart());
    frame(8);
    ASSERT_NE(host->hpKaihukuPop, nullptr);
    tap(*host->hpKaihukuPop->daiyaUseBtn);
    frame(12);
    // Ten pearls give back 50 life: 10 + 50 = 60, and 15 - 10 = 5 pearls stay.
    EXPECT_EQ(sm().playerLife, 60);
    EXPECT_EQ(sm().pearl, 5);
    EXPECT_EQ(host->hpKaihukuPop, nullptr);
    EXPECT_EQ(saved("pearl"), SaveValue(5));

    struct Case {
        const char* answer;
        int life;
        int noAd;
    };
    // The last number is the total so far: the failed video adds the one notice, and the finished
    // one leaves it at 1 while filling life to 100. A cancelled video changes neither.
    for (const Case c : {Case{"canceled", 10, 0}, Case{"failed", 10, 1}, Case{"finished", 100, 1}}) {
        sm().playerLife = 10;
        EXPECT_FALSE(host->battleStart());
        frame(8);
        ads->answer = c.answer;
        tap(*host->hpKaihukuPop->watchBtn);
        EXPECT_EQ(ads->asked, "hpKaihukuPop");
        // Ten frames outlast the advert's delay of five, so the answer has been given before the
        // checks.
        frame(10);
        EXPECT_EQ(sm().playerLife, c.life) << c.answer;
        EXPECT_EQ(host->noAdPops, c.noAd) << c.answer;
        // An offer still open after the answer is closed by hand, so that the next case starts
        // with an empty slot.
        if (host->hpKaihukuPop) {
            tap(*host->hpKaihukuPop->_mc->getChildByName("closeBtn"));
            frame(10);
        }
        EXPECT_EQ(host->hpKaihukuPop, nullptr);
    }
}

TEST_F(CollectionE2ETest, GridToDetailAndItsSteps) {
    for (auto& c : sm().watchFishVec) c = 0;
    Tables& t = w.pro().dataTables;
    // The numbers 2, 5 and 9 are places in the encyclopedia; the table turns them into the fish
    // numbers that index watchFishVec.
    for (int n : {2, 5, 9}) sm().watchFishVec[static_cast<std::size_t>(t.getFishZukanSortDataFishNo(n))] = 4;
    host->host.open(host->zukanPop, [] { return std::make_shared<ZukanPop>(); })->startPop();
    frame(8);
    // Cells count from 0, so index 4 on the first page is No.005.
    tap(*host->zukanPop->shownPage()->zukanContainerVec[4]);  // No.005
    frame(8);
    ASSERT_NE(host->syousaiPop, nullptr);
    EXPECT_EQ(host->syousaiPop->zukanNo, 5);
    EXPECT_FALSE(host->zukanPop->rightBtn->visible());
    tap(*host->syousaiPop->rightBtn);
    // The arrows skip what was not marked above: right of 5 comes 9, and since nothing marked
    // follows it, the right arrow hides.
    EXPECT_EQ(host->syousaiPop->zukanNo, 9);
    EXPECT_FALSE(host->syousaiPop->rightBtn->visible());
    tap(*host->syousaiPop->leftBtn);
    // The second step left goes from 5 to 2, the first marked fish, where the left arrow hides in
    // turn.
    tap(*host->syousaiPop->leftBtn);
    EXPECT_EQ(host->syousaiPop->zukanNo, 2);
    EXPECT_FALSE(host->syousaiPop->leftBtn->visible());
    tap(*host->syousaiPop->_mc->getChildByName("closeBtn"));
    frame(10);
    EXPECT_EQ(host->syousaiPop, nullptr);
    EXPECT_TRUE(host->zukanPop->rightBtn->visible());
}

}  // namespace
