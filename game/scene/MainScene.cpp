/*
 * Builds the play scene from its drawn layout and runs it frame by frame. build() finds the placed
 * clips, makes the field for the selected field number and links it with the story, the banner and
 * the map. Most listeners only set bits in buttonFlg. play_loop steps notices, effects, story and
 * the battle or the field, then lets chooseAction set the action button, and input() acts on the
 * collected bits after that. _start and _fukki attach this frame step; _taiki, _remove and the
 * destructor detach it.
 */
#include "scene/MainScene.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/GachaPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/WorldMapPop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/BackGroundMC.h"
#include "mc/CurrentLocationMC.h"
#include "mc/EncountAntenMC.h"
#include "mc/FadeMC.h"
#include "mc/HpGageMC.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/LevelGageMC.h"
#include "mc/MapDispMC.h"
#include "mc/OpMC.h"
#include "mc/UsingItemDispMC.h"
#include "mc/ZissekiTutiMC.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneCollection.h"
#include "scene/hosting/MainSceneFieldScene.h"
#include "scene/hosting/MainSceneMap.h"
#include "scene/hosting/MainSceneOpScene.h"
#include "scene/hosting/MainSceneRewards.h"
#include "scene/hosting/MainSceneSetup.h"
#include "scene/hosting/MainSceneStory.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/MyClickManager.h"

namespace {

using scenebits::setText;

// The row number that stands for "no such field and area"; build() then looks the row up by the
// field alone.
constexpr int BLANK_NO = -99;

template <class T = rt::DisplayObjectContainer>
std::shared_ptr<T> need(const rt::DisplayObjectContainer& parent, std::string_view name) {
    // A child that is missing or of another type throws with its name while the scene is being
    // built, instead of leaving a null pointer to fail later.
    auto child = std::dynamic_pointer_cast<T>(parent.childByName(name));
    if (!child) throw std::logic_error("MainScene: no placed child \"" + std::string(name) + "\"");
    return child;
}

// The field of a tag, as the root's settings make it or as the game's field class over its drawn
// layout. A field that cannot be built is an error that names it.
std::shared_ptr<MainSceneField> buildField(const Main& root, int fieldNo, const std::string& tag) {
    const std::string what = "MainScene: field " + std::to_string(fieldNo) + " (tag \"" + tag + "\")";
    std::shared_ptr<MainSceneField> field;
    try {
        // A maker set on the root goes before the class registry.
        if (root.makeField) {
            field = root.makeField(tag);
        } else {
            const std::string symbol = MainSceneField::symbolOf(tag);
            // Asked beforehand so that an unregistered tag is reported with its symbol, for
            // example "FIELD_" and the tag.
            if (!rt::ClassRegistry::instance().find(symbol))
                throw std::logic_error("no field class is registered as " + symbol);
            field = rt::Library::current().createAs<MainSceneField>(symbol);
        }
    } catch (const std::exception& e) {
        // Passes the first reason on and adds the field number and tag, so the message tells which
        // field failed.
        throw std::logic_error(what + " cannot be built: " + e.what());
    }
    // A maker may also return null without throwing.
    if (!field) throw std::logic_error(what + " cannot be built");
    return field;
}

void hideStill(rt::DisplayObjectContainer& clip) {
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
    // Stops the timelines as well as hiding the clip. Whoever shows it again has to restart them,
    // as chooseAction does with the hunt arrow.
    Tutility::_stopAllMovieClips(clip);
    clip.setVisible(false);
}

}  // namespace

MainScene::MainScene()
    : pops_([this](const std::shared_ptr<rt::DisplayObject>& pop) {
          // Dialogs lie directly beneath the dialog marker, later ones above earlier ones.
          layout->addChildAt(pop, layout->getChildIndex(popDummy.get()));
      }) {
    setName("MainScene");
    // The helpers get a reference to a scene whose layout is still null, so their constructors
    // cannot use its clips yet.
    setup_ = std::make_unique<MainSceneSetup>(*this);
    map_ = std::make_unique<MainSceneMap>(*this);
    rewards = std::make_unique<MainSceneRewards>(*this);
    build();

    addPopSlots();
}

MainScene::~MainScene() {
    // The frame listener holds a plain pointer to this object and must not outlive it.
    listen(false);
}

std::vector<std::string> MainScene::librarySymbols() {
    std::vector<std::string> symbols;
    // Without a running root or its game state the selected field is unknown, and only the two
    // fixed symbols are named. With the tag "KAITEI" the list starts with "FIELD_KAITEI".
    if (Main::running() && Main::root().pro) {
        Pro& pro = *Main::root().pro;
        const std::string tag = pro.dataTables.getFieldDataTag(pro.getSelectFieldNo());
        if (!tag.empty()) symbols.push_back("FIELD_" + tag);
    }
    symbols.insert(symbols.end(), {"MainScene", "YubiPadMC"});
    return symbols;
}

void MainScene::build() {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    StatusManager& sm = pro.statusManager;
    Tables& tables = pro.dataTables;
    auto eventStat = [&](int key) { return sm.getEventStat(key); };

    layout = rt::Library::current().createAs<rt::MovieClip>("MainScene");
    addChild(layout);
    const auto& L = *layout;
    // fieldDummy takes the press that starts a walk. fieldMCDummy, particleDummy and popDummy mark
    // depths: a clip added at a marker's index takes that place and pushes the marker up, so it
    // lies directly beneath it.
    fieldDummy = need<rt::DisplayObject>(L, "fieldDummy");
    fieldMCDummy = need(L, "fieldMCDummy");
    particleDummy = need(L, "particleDummy");
    popDummyUnderHeader = need(L, "popDummyUnderHeader");
    popDummy = need(L, "popDummy");
    popDummy2 = need(L, "popDummy2");
    backGroundMC = need(L, "backGroundMC");
    effectFilterMC = need<rt::DisplayObject>(L, "effectFilterMC");
    effectHikariMC = need(L, "effectHikariMC");
    // The effect layers lie over the field's touch area and never take a tap.
    for (auto* layer : {effectHikariMC.get(), need(L, "effectFilterMC").get()}) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
    }
    itemTojoEnsyutuMC = need(L, "itemTojoEnsyutuMC");
    itemGetTutiMC = need<ItemGetTutiMC>(L, "itemGetTutiMC");
    zissekiTutiMC = need<ZissekiTutiMC>(L, "zissekiTutiMC");
    currentLocationMC = need<CurrentLocationMC>(L, "currentLocationMC");
    headerMC = need(L, "headerMC");
    footerMC = need(L, "footerMC");
    effectAwaCenterMC = need<rt::MovieClip>(L, "effectAwaCenterMC");
    effectAwaLeftMC = need<rt::MovieClip>(L, "effectAwaLeftMC");
    effectAwaRightMC = need<rt::MovieClip>(L, "effectAwaRightMC");
    effectAwaCenter2MC = need<rt::MovieClip>(L, "effectAwaCenter2MC");
    effectAwaLeft2MC = need<rt::MovieClip>(L, "effectAwaLeft2MC");
    effectAwaRight2MC = need<rt::MovieClip>(L, "effectAwaRight2MC");

    // The story controller, given the scene.
    story = std::make_unique<MainSceneStory>(*this);
    eventController = std::make_unique<EventController>();
    // story must exist by now: the controller gets plain pointers to it, while the scene keeps the
    // ownership.
    eventController->setMainScene(story.get());
    eventController->setStoryScene(story.get());

    // Footer.
    ketteiBtn = need<KetteiBtnMC>(*footerMC, "ketteiBtn");
    ketteiBtn->setMainScene(*this);
    ikesuBtn = need(*footerMC, "ikesuBtn");
    itemBtn = need(*footerMC, "itemBtn");
    tutHuntyajirushiMC = need<rt::MovieClip>(*footerMC, "tutHuntyajirushiMC");
    hideStill(*tutHuntyajirushiMC);

    // Header and gauges.
    menuBtn = need(*headerMC, "menuBtn");
    gameBtn = need(*headerMC, "gameBtn");
    // The life and level gauges are drawn inside the action button, so ketteiBtn has to be found
    // before them.
    auto huntStatus = need(*ketteiBtn, "huntStatus");
    hpGageMC = need<HpGageMC>(*huntStatus, "hpGageMC");
    hpGageMC->setPinchiMode();
    levelGageMC = need<LevelGageMC>(*huntStatus, "levelGageMC");
    licenseBtn = need(*headerMC, "licenseBtn");
    zukanBtn = need(*headerMC, "zukanBtn");
    questBtn = need(*headerMC, "questBtn");
    questTuchi = need(*headerMC, "questTuchi");
    questTuchi->setMouseEnabled(false);
    questTuchi->setMouseChildren(false);
    gachaBtn = need(*headerMC, "gachaBtn");
    gachaTuchi = need(*headerMC, "gachaTuchi");
    completeTextMC = need(*headerMC, "completeTextMC");
    completeText = need<rt::DisplayObject>(*completeTextMC, "completeText");
    gachaTuchi->setMouseEnabled(false);
    gachaTuchi->setMouseChildren(false);
    gachaTuchi->setVisible(false);
    urokoHeaderMC = need(*headerMC, "urokoHeaderMC");
    urokoHeaderMC->setVisible(false);
    urokoHeaderMC->setMouseEnabled(false);
    urokoHeaderMC->setMouseChildren(false);

    // The pad: made once, shown only while a walk runs.
    yubiPadMC = rt::Library::current().createAs<rt::MovieClip>("YubiPadMC");
    yubiPadMC->setName("yubiPadMC");
    yubiPadMC->setVisible(false);
    yubiPadMC->setMouseEnabled(false);
    yubiPadMC->setMouseChildren(false);

    static_cast<CurrentLocationMC&>(*currentLocationMC).setMainScene(*this);

    // Buttons by the story's progress.
    licenseBtn->setVisible(eventStat(10) == StatusManager::EVENT_STAT_END);
    // Quest and gacha buttons wait for the end of events 15 and 16.
    for (auto& [btn, key] : {std::pair{questBtn, 15}, std::pair{gachaBtn, 16}}) {
        const bool ended = eventStat(key) == StatusManager::EVENT_STAT_END;
        btn->setVisible(ended);
        btn->setAlpha(ended ? 1 : 0);
    }

    static constexpr std::array<const char*, 6> timers{"usingItemDispEsaMC",       "usingItemDispLoupeMC",
                                                       "usingPowDispMamoriMC",     "usingPowDispTuriunMC",
                                                       "usingPowDispTakarabakoMC", "usingPowDispSellMC"};
    for (std::size_t i = 0; i < timers.size(); ++i)
        usingItemDisp[i] = need<UsingItemDispMC>(*headerMC, timers[i]);
    tuchiCheck();

    if (pro.titleToMainSceneFlg) {
        // The first scene of play after the title applies the time spent away once.
        pro.titleToMainSceneFlg = false;
        // Runs before the money and gauge displays are filled below, so they show the state after
        // it.
        sm.houchiSyori();
    }

    mapDispMC = need<MapDispMC>(*headerMC, "mapDispMC");
    auto moneyDaiya = need(*headerMC, "moneyDaiya");
    moneyText = need<rt::DisplayObject>(*moneyDaiya, "moneyText");
    daiyaText = need<rt::DisplayObject>(*moneyDaiya, "daiyaText");
    mokutekiMC = need(*headerMC, "mokutekiMC");
    guideDispBtn = need(*headerMC, "guideDispBtn");
    setText(moneyText, MyUtil::numberFormat(sm.money));
    setText(daiyaText, MyUtil::numberFormat(sm.pearl));

    // Same order as the timer names above: index i must mean the same item in both arrays, or a
    // timer would show another item's time.
    static constexpr std::array<int, 6> kinds{
        UsingItemDispMC::ITEM_ESA,     UsingItemDispMC::ITEM_LOUPE,       UsingItemDispMC::POWER_MAMORI,
        UsingItemDispMC::POWER_TURIUN, UsingItemDispMC::POWER_TAKARABAKO, UsingItemDispMC::POWER_SELL};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        usingItemDisp[i]->setItemStat(kinds[i]);
        usingItemDisp[i]->UsingItemSyori();
    }

    hideStill(*itemTojoEnsyutuMC);

    checkBossAfterEvent();

    currentFieldNo = pro.getSelectFieldNo();
    const std::string tag = tables.getFieldDataTag(currentFieldNo);

    // Objective and pins: every occurred row counts, so the last one's text stays.
    int pinKey = 0;
    // The pins are only made and kept here. The field does not exist yet, so they are added to it
    // further down.
    auto makePin = [&](int x, int y) {
        auto pin = rt::Library::current().createAs<rt::MovieClip>("mokutekitiMC");
        pin->setName("mokutekitiMC");  // an objective's pin where it stands on the field
        pin->setX(x);
        pin->setY(y);
        // The pin starts with its second form hidden.
        if (auto b = pin->childByName("typeB")) b->setVisible(false);
        return pin;
    };
    const int row19 = sm.getEventNoIndex(19);
    for (int i = 0; i < static_cast<int>(sm.eventStatusVec.size()); ++i) {
        if (sm.eventStatusVec[static_cast<std::size_t>(i)] != StatusManager::EVENT_STAT_HASSEI) continue;
        setText(mokutekiMC->childByName("inText"), tables.getEventDataMapHonbun(i));
        if (tables.getEventDataMapTag(i) == tag) {
            mokutekiPinMC = makePin(tables.getEventDataPinX(i), tables.getEventDataPinY(i));
            pinKey = tables.getEventDataKey(i);
        }
        if (tables.getEventDataMapTag2(i) == tag)
            mokutekiPin2MC = makePin(tables.getEventDataPin2X(i), tables.getEventDataPin2Y(i));
        if (tables.getEventDataMapTag3(i) == tag)
            mokutekiPin3MC = makePin(tables.getEventDataPin3X(i), tables.getEventDataPin3Y(i));
        // The flags of event 19 do not follow the pin numbers: flag 1 hides the first pin, flag 2
        // the third and flag 3 the second. The size checks allow for a shorter list.
        if (i == row19) {
            const auto& found = sm.collectPopechiFlgVec;
            if (mokutekiPinMC && found.size() > 1 && found[1] > 0) mokutekiPinMC->setVisible(false);
            if (mokutekiPin3MC && found.size() > 2 && found[2] > 0) mokutekiPin3MC->setVisible(false);
            if (mokutekiPin2MC && found.size() > 3 && found[3] > 0) mokutekiPin2MC->setVisible(false);
        }
    }

    for (auto* name : {"zukanMihonBtn", "passportMihonBtn", "questMihonBtn", "gachaMihonBtn", "mapYajirushi",
                       "huntMihonBtn"}) {
        auto pointer = need(L, name);
        hideStill(*pointer);
    }
    zukanMihonBtn = need(L, "zukanMihonBtn");
    passportMihonBtn = need(L, "passportMihonBtn");
    questMihonBtn = need(L, "questMihonBtn");
    gachaMihonBtn = need(L, "gachaMihonBtn");
    huntMihonBtn = need(L, "huntMihonBtn");
    mapYajirushi = need(L, "mapYajirushi");
    for (auto* clip : {effectAwaCenter2MC.get(), effectAwaLeft2MC.get(), effectAwaRight2MC.get()})
        clip->setVisible(false);

    hpGageMC->setHp(sm.playerLifeMax, sm.playerLife);
    levelGageMC->setLevelData();

    // The field, by its tag: its class over its drawn layout "FIELD_" + tag.
    fieldMC = buildField(root, currentFieldNo, tag);
    // Owned by the scene; the field receives a plain pointer to it.
    fieldScene_ = std::make_unique<MainSceneFieldScene>(*this);
    fieldMC->setMainScene(fieldScene_.get());
    layout->addChildAt(fieldMC, layout->getChildIndex(fieldMCDummy.get()));
    // A field made by the root's own maker need not be a FIELD_BASE; it then gets no joined
    // backdrop, and the banner gets a null field.
    if (auto* built = dynamic_cast<FIELD_BASE*>(fieldMC.get()))
        MainSceneFieldScene::joinBackdrop(*this, *built);
    // An arrival's fish are placed in the field the banner knows.
    if (auto* banner = dynamic_cast<CurrentLocationMC*>(currentLocationMC.get()))
        banner->setField(std::dynamic_pointer_cast<FIELD_BASE>(fieldMC));

    // Music name and banner.
    if (pro.afterEndingStep != 1 && pro.currentBGMName.empty()) {
        // The exact field and area go first, then the field's first row. Without a positive row
        // the music falls back to BGM_MAIN and no banner starts. If a music name was already set,
        // this whole block is skipped and that name stays.
        int row = tables.getFieldAreaDataFieldNoAndAreaNoMatchIndex(currentFieldNo, pro.getCurrentAreaNo());
        if (row == BLANK_NO) row = tables.getFieldAreaDataFieldNoMatchIndex(currentFieldNo);
        if (row > 0) {
            pro.currentBGMName = tables.getFieldAreaDataBGM(row);
            // The layer is read from the first character alone: a name that begins with '3' gives
            // layer 3.
            const std::string name = tables.getFieldDataName(currentFieldNo);
            // The laboratory's rooms name no layer: their banner reads "- 海底?層 -".
            const int layer = !name.empty() && name[0] >= '0' && name[0] <= '9'
                                  ? name[0] - '0'
                                  : CurrentLocationMC::KAISOU_LABO;
            const int area = tables.getFieldAreaDataAreaNo(row);
            // A row of a place rather than an area (shrines, the laboratory and its rooms) shows the
            // place's own name.
            const int noArea = area == 0 ? 1 : 0;
            // At once, and without placing fish: the field placed its own.
            static_cast<CurrentLocationMC&>(*currentLocationMC)
                .setDispStart(layer, currentFieldNo, area, noArea, 1, 0);
        } else {
            pro.currentBGMName = "BGM_MAIN";
        }
    }

    // Music start.
    if (fieldMC->firstBGMNashiFlg != 1) {
        // At a height of 1045 or above (y grows downwards) no music starts here; the field is
        // marked by kaizyouBGMFlg instead.
        if (tag == "KAITEI" && fieldMC->playerY() <= 1045) {
            fieldMC->kaizyouBGMFlg = 1;
            root.soundMaster->stopSE("SE_kaijou_kamome");
        } else if (tag.find("MIDBOSS") != std::string::npos || tag.find("UROKO") != std::string::npos) {
            // These fields take the music of their own first row, because currentBGMName is filled
            // only when empty and may still name the music of another field.
            const int first = tables.getFieldAreaDataFieldNoMatchIndex(currentFieldNo);
            if (first > 0) root.soundMaster->playBGM(tables.getFieldAreaDataBGM(first));
        } else {
            root.soundMaster->playBGM(pro.currentBGMName);
        }
    }

    // Light and particles, by the field table.
    effectHikariMC->removeChildren();
    // Only the values 1 and 3 have a light animation; with any other the layer stays empty.
    const int hikari = tables.getFieldDataEffectHikari(currentFieldNo);
    if (hikari == 1 || hikari == 3)
        effectHikariMC->addChild(
            rt::Library::current().create(hikari == 1 ? "effect_hikari_anime_1" : "effect_hikari_anime_3"));
    if (tables.getFieldDataEffectParticle(currentFieldNo) == 3) {
        // Switches on the second half of effects(). The clips wait hidden, two for each of three
        // places, until their counters start them.
        particleFlg = 1;
        for (auto& slot : effectParticleVec) {
            slot = rt::Library::current().createAs<rt::MovieClip>("effect_particle_anime_3_all");
            slot->setMouseEnabled(false);
            slot->setMouseChildren(false);
            slot->setVisible(false);
            layout->addChildAt(slot, layout->getChildIndex(particleDummy.get()));
        }
    }

    fieldMC->locationDispStartKoyu();
    // As children of the field the pins scroll with it. The loop holds plain pointers, so the
    // shared one is fetched from the pin itself.
    for (auto* pin : {mokutekiPinMC.get(), mokutekiPin2MC.get(), mokutekiPin3MC.get()})
        if (pin) fieldMC->addChild(pin->shared_from_this());
    // The key of the last occurred row whose first pin lies here turns its pins into counters.
    if (pinKey != 0) checkMokutekiPinFish(pinKey);
    mapDispMC->init(currentFieldNo, fieldMC->x(), fieldMC->y(), MapDispMC::STEP_SHITA);

    // The opening of a new game.
    if (eventStat(1) == StatusManager::EVENT_STAT_HASSEI) {
        // Moves the event on from HASSEI at once, so that building the scene again does not start
        // the opening a second time.
        sm.setStoryEvent(sm.getEventNoIndex(1), StatusManager::EVENT_STAT_KAISHI);
        auto op = rt::Library::current().createAs<OpMC>("OpMC");
        op->setName("opMC");
        op->setY(op->y() - 150);
        op->setOp(std::make_unique<MainSceneOpScene>(*this));
        opMC = op;
        layout->addChildAt(opMC, layout->getChildIndex(popDummy.get()));
        // During the opening the header and footer take no taps, and tapEnabledFlg 1 below also
        // keeps a press from starting a walk.
        for (auto* bar : {headerMC.get(), footerMC.get()}) {
            bar->setMouseEnabled(false);
            bar->setMouseChildren(false);
        }
        tapEnabledFlg = 1;
        openFirstSetupPop();
        root.soundMaster->stopFadeBGM();
    }

    setAreaName();
    // Comes after the lookups, because the handlers are attached to the clips found above.
    bindHandlers();

    // The guide toggle.
    if (sm.guideEnd != 1) {
        // Exactly one of the two labels shows: `hidden` while the guide is on, `disp` while it is
        // off. input() keeps the same pairing when it toggles.
        need<rt::DisplayObject>(*guideDispBtn, "hidden")->setVisible(sm.guideDisp == 1);
        need<rt::DisplayObject>(*guideDispBtn, "disp")->setVisible(sm.guideDisp != 1);
        root.buttonManager->addEventListenerDownUp(
            guideDispBtn.get(), [this](rt::MouseEvent&) { buttonFlg |= BIT_GUIDE; }, 0.9);
    } else {
        guideDispBtn->setVisible(false);
    }
}

void MainScene::bindHandlers() {
    Main& root = Main::root();
    MyClickManager& clicks = *root.myClickManager;
    // Handlers record what happened and leave the work to input(), so that it runs at one fixed
    // place in the frame. The stage position is shared by press, move and release: the last event
    // before the frame wins.
    auto latchAt = [this](int bit) {
        return [this, bit](rt::MouseEvent& e) {
            buttonFlg |= bit;
            buttonPoint = e.stagePoint();
        };
    };
    auto latch = [this](int bit) { return [this, bit](rt::MouseEvent&) { buttonFlg |= bit; }; };
    // A walk starts only with a press on the field area, while move, release and out are heard on
    // the whole layout. A finger that slides over a button therefore goes on steering.
    clicks.addEventListenerDown(fieldDummy.get(), latchAt(BIT_DOWN));
    // The drawn clip is the whole scene: the pad and the wipe above it take no taps.
    clicks.addEventListenerMove(layout.get(), latchAt(BIT_MOVE));
    clicks.addEventListenerUP(layout.get(), latchAt(BIT_UP));
    clicks.addEventListenerOut(layout.get(), latchAt(BIT_OUT));
    clicks.addEventListener(need<rt::DisplayObject>(*ketteiBtn, "tapArea").get(), latch(BIT_KETTEI));
    clicks.addEventListener(need<rt::DisplayObject>(*ketteiBtn, "hpTapArea").get(), latch(BIT_HP));
    ButtonManager& buttons = *root.buttonManager;
    buttons.addEventListenerDownUp(ikesuBtn.get(), latch(BIT_IKESU), 0.9);
    buttons.addEventListenerDownUp(itemBtn.get(), latch(BIT_ITEM), 0.9);
    buttons.addEventListenerDownUp(zukanBtn.get(), latch(BIT_ZUKAN), 0.9);
    buttons.addEventListenerDownUp(licenseBtn.get(), latch(BIT_LICENSE), 0.9);
    buttons.addEventListenerDownUp(menuBtn.get(), latch(BIT_MENU), 0.9);
    // This one acts at once in the listener and sets no bit.
    buttons.addEventListenerDownUp(
        gameBtn.get(), [](rt::MouseEvent&) { Main::root().adManager->showJishaWall(); }, 0.9);
    clicks.addEventListener(mapDispMC.get(), latch(BIT_MAP));
    buttons.addEventListenerDownUp(questBtn.get(), latch(BIT_QUEST), 0.9);
    buttons.addEventListenerDownUp(gachaBtn.get(), latch(BIT_GACHA), 0.9);
}

void MainScene::listen(bool on) {
    // A second call with the same value does nothing; attaching twice would run play_loop twice a
    // frame.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        addFrameListener(this, &MainScene::play_loop);
    else
        removeFrameListener(this, &MainScene::play_loop);
}

void MainScene::_start() {
    listen(true);
    fieldMC->dispControl();
    adjustUI();
    AdManager& ad = *Main::root().adManager;
    ad.setHouchiOn(true);
    ad.setChudanFukkiOn(true);
    // The footer advertisement stays closed while the first setup dialog is open.
    if (firstSetupPop)
        ad.closeFooter();
    else
        ad.showFooter();
    fieldMC->dispControl(true);
    if (Main::root().pro->statusManager.rouletteStumpStock >= 3) {
        openQuestPop();
        // Encounters are stopped only if the dialog really opened.
        if (questPop) stopEncount();
    }
    rewards->reopenPendingPrize();
}

void MainScene::_remove() {
    Main::root().adManager->closeFooter();
    listen(false);
    Main::root().myClickManager->removeEventListenerAll(this);
}

void MainScene::_delete() {
    Main::root().myClickManager->removeEventListenerAll(this);
    PopHost::teardown(worldMapPop);
}

void MainScene::_taiki() {
    Main::root().adManager->closeFooter();
    // Detaches the frame step alone: the scene keeps its state and listeners, and _fukki goes on
    // from there.
    listen(false);
}
void MainScene::_fukki() {
    listen(true);
    Main::root().adManager->showFooter();
}

void MainScene::_chudan() {
    Main& root = Main::root();
    // The order matters: the state is recorded, then saved, then flushed. Flushing earlier would
    // write out the older data.
    root.pro->statusManager.chudanSyori();
    root.pro->statusManager.dataSave();
    root.so->flush();
}

void MainScene::_active() {
    StatusManager& sm = Main::root().pro->statusManager;
    sm.houchiSyori();
    hpGageMC->setHp(sm.playerLifeMax, sm.playerLife);
}

void MainScene::onBackKey() {
    if (auto* pop = pops_.open(backKeyMsgPop, [] { return std::make_shared<BackKeyMsgPop>(); }))
        pop->startPop();
}

bool MainScene::checkZiseekiTutiEnabled() const {
    // A notice needs the licence button in view, no other notice running and no fade. While this
    // gives false, the earned entry keeps its state and waits for a later tick.
    if (!licenseBtn->visible() || zissekiTutiMC->visible() || fadeMC) return false;
    const bool open = gachaPop || battleResultPop || battlePop || kaiwaBoxPop || questClearPop || questPop ||
                      licensePop || takarabakoPop || ikesuPop || itemPop || zukanPop || menuPop;
    if (open) return false;
    return true;
}

// The frame loop.

void MainScene::play_loop(rt::Event&) {
    Main& root = Main::root();
    // A suspended frame does nothing at all. Bits set by listeners meanwhile stay in buttonFlg
    // until the next full frame.
    if (root.chudanFlg == 1) return;
    ++frames_;
    tick();
    zissekiTutiMC->play_loop();
    itemGetTutiMC->play_loop();
    if (auto* banner = dynamic_cast<CurrentLocationMC*>(currentLocationMC.get())) {
        banner->play_loop();
        // A conversation box over the place banner ends it outright: left to run hidden, its
        // counter would share the frames of the conversation's own banner and cut its hold.
        if (kaiwaBoxPop && banner->stat != -1) banner->resetDisp();
    }
    powerUpShow();
    // The deferred save: the whole game state, once in a frame in which it changed.
    StatusManager& sm = root.pro->statusManager;
    sm.play_loop();
    if (sm.review == 0 && !fadeMC && sm.getEventStat(17) == StatusManager::EVENT_STAT_END && !reviewPop) {
        sm.setDispReview();
        openReviewPop();
    }
    // One wobble of the button in steps of 3 degrees: 4 frames up to 12, 8 frames down to -12 and
    // 4 back to 0, so 16 in all. The button takes taps again at the end.
    if (ieksuAnimFlg == 1) {
        ikesuBtn->setRotation(ikesuBtn->rotation() + 3);
        if (ikesuBtn->rotation() >= 12) ieksuAnimFlg = 2;
    } else if (ieksuAnimFlg == 2) {
        ikesuBtn->setRotation(ikesuBtn->rotation() - 3);
        if (ikesuBtn->rotation() <= -12) ieksuAnimFlg = 3;
    } else if (ieksuAnimFlg == 3) {
        ikesuBtn->setRotation(ikesuBtn->rotation() + 3);
        if (ikesuBtn->rotation() >= 0) {
            ikesuBtn->setRotation(0);
            ieksuAnimFlg = 0;
            ikesuBtn->setMouseEnabled(true);
            ikesuBtn->setMouseChildren(true);
        }
    }
    // Held for the step: its end callback may release the fade.
    if (auto fade = fadeMC) fade->play_loop();
    story->play_loop();
    // Held for the step: the descent's fade may end the opening.
    if (auto descent = std::dynamic_pointer_cast<OpMC>(opMC)) descent->play_loop();
    effects();
    battleSequence();
    // Counts down once per frame from the value restartEncount sets.
    if (encountCoolTimeCnt > 0) --encountCoolTimeCnt;
    fieldMC->dispControl();
    chooseAction();
    // The diver's background cell; (1, 1) while hanging on a fishing line.
    int cellX = 1, cellY = 1;
    if (fieldMC->turareFlg != 1) {
        // A cell is 640 wide and 1420 high and counts from 1: x 640 still lies in cell 1, x 641 in
        // cell 2.
        cellX = static_cast<int>(std::ceil(fieldMC->playerX() / 640));
        cellY = static_cast<int>(std::ceil(fieldMC->playerY() / 1420));
    }
    // The backdrop is asked only when the cell changes. Note that it takes the row before the
    // column.
    if (cellX != haikeiCell_[0] || cellY != haikeiCell_[1]) {
        haikeiCell_ = {cellX, cellY};
        if (auto* bg = dynamic_cast<BackGroundMC*>(backGroundMC.get())) bg->checkChangeHaikei(cellY, cellX);
    }
    mapDispMC->play_loop(fieldMC->x(), fieldMC->y(), fieldMC->playerMoveFlg());
    // Runs after chooseAction, so a press on the action button meets the state chosen in this same
    // frame.
    input();
    pollDialogs();
    fieldMC->itemUpEffectSyori();
}

void MainScene::tick() {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    StatusManager& sm = pro.statusManager;
    // Lets the rest run in each (fps + 1)th frame: at 30 frames a second, 30 calls return here and
    // the 31st goes on. The timers below therefore step about once a second.
    if (++playTimeCnt <= root.fps) return;
    playTimeCnt = 0;
    sm.timeUpdate();
    tuchiCheck();
    // Records the state after 61 of these steps; it does not write it out.
    if (++playTimeHouchiSave > 60) {
        playTimeHouchiSave = 0;
        sm.chudanSyori();
    }
    // Regeneration writes nothing: what it adds is saved with the next change (or lost if the
    // application is killed before one).
    if (!battlePop && sm.playTime % 2 == 0) {
        // The tank gathers fractions and hands over whole points. With 0.4 a time it reaches 1.2
        // at the third, gives 1 and keeps 0.2. It stands still during a battle and in steps with
        // an odd playTime.
        pro.lifeUpTank += pro.lifeIntervalKaihuku;
        if (pro.lifeUpTank >= 1) {
            const int n = static_cast<int>(std::floor(pro.lifeUpTank));
            sm.addPlayerDamage(n);
            pro.lifeUpTank -= n;
        }
        hpGageMC->setHp(sm.playerLifeMax, sm.playerLife);
    }
    for (auto& timer : usingItemDisp) timer->play_loop();
    if (gachaPop) gachaPop->timeUpdate();
    if (checkZiseekiTutiEnabled()) {
        // Announces one earned entry per step and leaves the others for later ones. Entry 0 is
        // skipped, and the size check covers a list shorter than 57.
        for (int i = 1; i <= 56 && i < static_cast<int>(sm.zissekiStatusVec.size()); ++i) {
            if (sm.zissekiStatusVec[static_cast<std::size_t>(i)] != StatusManager::ZISSEKI_STAT_GET_1)
                continue;
            // Marked as announced before the notice starts, so the next scan passes over it.
            sm.setZissekiStats(i, StatusManager::ZISSEKI_STAT_GET_2);
            zissekiTutiMC->startZissekiTutiSyori(i);
            break;
        }
    }
}

void MainScene::powerUpShow() {
    // The show runs through three states: 1 brings the clip down, 2 holds it, 3 fades it out. In 0
    // nothing runs.
    if (itemTojoEnsyutuChuStat == 0) return;
    auto light = itemTojoEnsyutuMC->childByName("light");
    if (light) light->setRotation(light->rotation() + 2);
    if (itemTojoEnsyutuChuStat == 1) {
        // The descent's end function moves the show on to its hold.
        itemEasingAnimHelper.play_loop();
    } else if (itemTojoEnsyutuChuStat == 2) {
        // Half a second: 15 frames at 30 frames a second.
        if (++delayCnt >= Main::root().fps * 0.5) {
            itemTojoEnsyutuChuStat = 3;
            Main::root().soundMaster->playSE("SE_item_use_2");
        }
    } else if (itemTojoEnsyutuChuStat == 3) {
        rt::DisplayObjectContainer& clip = *itemTojoEnsyutuMC;
        // Alpha and both scales shrink together and are gone after about 20 frames.
        clip.setAlpha(clip.alpha() - 0.05);
        clip.setScaleX(clip.scaleX() - 0.05);
        clip.setScaleY(clip.scaleY() - 0.05);
        if (clip.alpha() <= 0) {
            // Taken first: the callback may start the next show.
            auto done = std::move(itemEnsyutucallBackFunction);
            itemEnsyutucallBackFunction = nullptr;
            // State and clip are reset before the callback runs; doing it afterwards would wipe
            // out a show that the callback starts.
            itemTojoEnsyutuChuStat = 0;
            clip.setVisible(false);
            clip.setAlpha(1);
            clip.setScaleX(1);
            clip.setScaleY(1);
            clip.setRotation(0);
            clip.setY(StatusManager::ITEM_ENSYUTU_START_Y);
            if (done) done();
        }
    }
}

void MainScene::effects() {
    const int fps = Main::root().fps;
    struct Column {
        rt::MovieClip* first;
        rt::MovieClip* second;
        double x, y;
    };
    // Two clips take turns in each column, so one can finish its run while the other starts.
    const std::array<Column, 3> awa{
        {{effectAwaCenterMC.get(), effectAwaCenter2MC.get(), AWA_CENTER_X, AWA_CENTER_Y},
         {effectAwaLeftMC.get(), effectAwaLeft2MC.get(), AWA_LEFT_X, AWA_LEFT_Y},
         {effectAwaRightMC.get(), effectAwaRight2MC.get(), AWA_RIGHT_X, AWA_RIGHT_Y}}};
    auto restart = [](rt::MovieClip& clip, double x, double y) {
        clip.setVisible(true);
        clip.setX(x);
        clip.setY(y);
        // The inner clip runs on its own timeline and has to be restarted separately.
        if (auto first = std::dynamic_pointer_cast<rt::MovieClip>(clip.childByName("_first")))
            first->gotoAndPlay(2);
        clip.gotoAndPlay(1);
    };
    for (std::size_t i = 0; i < awa.size(); ++i) {
        ++awaFadeCnt[i];
        // The second clip starts when the counter reaches 3 seconds, the first at 6, where the
        // counter returns to 0. Each clip restarts every 6 seconds, so the column gets a new start
        // every 3.
        if (awaFadeFlg[i] == 0 && awaFadeCnt[i] >= fps * 3) {
            awaFadeFlg[i] = 1;
            restart(*awa[i].second, awa[i].x, awa[i].y);
        } else if (awaFadeFlg[i] == 1 && awaFadeCnt[i] >= fps * 6) {
            awaFadeFlg[i] = 0;
            restart(*awa[i].first, awa[i].x, awa[i].y);
            awaFadeCnt[i] = 0;
        }
    }
    if (particleFlg != 1) return;
    // The order here is centre, right, left, unlike the columns above. Place i owns the clips i *
    // 2 and i * 2 + 1: the right one uses 2 and 3.
    const std::array<std::pair<double, double>, 3> at{
        {{AWA_CENTER_X, AWA_CENTER_Y}, {AWA_RIGHT_X, AWA_RIGHT_Y}, {AWA_LEFT_X, AWA_LEFT_Y}}};
    auto start = [](rt::MovieClip& clip, double x, double y) {
        clip.setVisible(true);
        clip.setX(x);
        clip.setY(y);
        clip.gotoAndPlay(2);
    };
    for (std::size_t i = 0; i < 3; ++i) {
        ++particleCntVec[i];
        // The even clip starts at 2 seconds and the odd one at 5, where the count begins anew:
        // starts fall at 2, 5, 7, 10 and so on.
        if (particleFlgVec[i] == 0 && particleCntVec[i] >= fps * 2) {
            particleFlgVec[i] = 1;
            start(*effectParticleVec[i * 2], at[i].first, at[i].second);
        } else if (particleFlgVec[i] == 1 && particleCntVec[i] >= fps * 5) {
            particleFlgVec[i] = 0;
            start(*effectParticleVec[i * 2 + 1], at[i].first, at[i].second);
            particleCntVec[i] = 0;
        }
    }
}

void MainScene::battleSequence() {
    // In states 1 and 2 the field is not stepped, so the world stands still from the encounter
    // until the wipe is over.
    if (battleStartFlg == 1) {
        rt::MovieClip* mark = fieldMC->encountMark();
        // Waits for the last frame of the encounter mark; a field without a mark goes on at once.
        if (!mark || mark->currentFrame() == mark->totalFrames()) {
            battleStartFlg = 2;
            encountAntenMC = rt::Library::current().createAs<EncountAntenMC>("EncountAntenMC");
            addChild(encountAntenMC);
        }
    } else if (battleStartFlg == 2) {
        encountAntenMC->play_loop();
        // The battle opens at step 12, while the wipe is still on the screen. The test for
        // battlePop keeps it from opening twice if the wipe stays on that step.
        if (!battlePop && encountAntenMC->currentIndex == 12) {
            openBattle();
        } else if (encountAntenMC->currentIndex == 25) {
            // In state 3 the field is stepped again, but new walks and the hunt button still wait
            // for state 0.
            battleStartFlg = 3;
            encountAntenMC->_remove();
            if (auto* p = encountAntenMC->parent()) p->removeChild(encountAntenMC.get());
            encountAntenMC.reset();
        }
    } else {
        fieldMC->play_loop();
    }
}

void MainScene::chooseAction() {
    MainSceneField& f = *fieldMC;
    StatusManager& sm = Main::root().pro->statusManager;
    KetteiBtnMC& b = *ketteiBtn;
    // The first match wins, so the order is the priority: tutorial fish, talk, buildings, objects,
    // treasure, hunt, fixed fish. Indices here count from 1, and 0 means nothing is near.
    if (f.standByOpFishIdx > 0) {
        b.setHuntTut();
        tutHuntyajirushiMC->setVisible(true);
        Tutility::_playAllMovieClips(*tutHuntyajirushiMC);
    } else if (f.standByKaiwaIdx > 0) {
        b.setKaiwa(f.standByKaiwaIdx);
    } else if (f.standByTatemonoId > 0 && b.kaihouKakuninCancelFlg == 0) {
        const int id = f.standByTatemonoId;
        // An id outside the list counts as no shop.
        const bool shop = id < static_cast<int>(f.tatemonoShopFlg.size()) && f.tatemonoShopFlg[id] != 0;
        if (f.gateTaikiFlg == 1) {
            // While event 6 has occurred or is running, the gate offers no action.
            const int s6 = sm.getEventStat(6);
            if (s6 == StatusManager::EVENT_STAT_HASSEI || s6 == StatusManager::EVENT_STAT_KAISHI)
                b.setNone();
            else
                b.setGate(id);
        } else {
            b.setTatemono(id, shop);
        }
    } else if (f.standByCheckObjectIdx > 0) {
        b.setCheckObj(f.standByCheckObjectIdx);
    } else if (f.standByCheckExIdx > 0) {
        if (f.fieldNo == StatusManager::FIELD_KAITEI) b.setCheckObj(f.standByCheckExIdx, "モリ", "拾う");
    } else if (f.takarabakoFlg > 0) {
        // takarabakoFlg is the index of the chest and takarabakoNo gives its number; an index
        // outside the list gives 0.
        const int no =
            f.takarabakoFlg < static_cast<int>(f.takarabakoNo.size()) ? f.takarabakoNo[f.takarabakoFlg] : 0;
        b.setTakarabako(no);
    } else if (battleStartFlg == 0 && f.enemyStanbyFlg != 0) {
        b.setHunt();
    } else if (f.standByKoteiFishIdx > 0) {
        b.setHuntKotei();
    } else {
        b.setNone();
        // The test keeps the timelines from being stopped anew in each idle frame.
        if (tutHuntyajirushiMC->visible()) {
            Tutility::_stopAllMovieClips(*tutHuntyajirushiMC);
            tutHuntyajirushiMC->setVisible(false);
        }
    }
    // input() reads this copy when the action button is pressed.
    ketteiBtnStat = b.btnStat;
}

void MainScene::hideHeaderButtonsForPreserve() {
    for (auto* b :
         {zukanBtn.get(), licenseBtn.get(), static_cast<rt::DisplayObjectContainer*>(mapDispMC.get()),
          mokutekiMC.get(), guideDispBtn.get(), questBtn.get(), gachaBtn.get()})
        b->setVisible(false);
    for (auto* b : {completeTextMC.get(), questTuchi.get(), gachaTuchi.get()}) b->setAlpha(0);
    setTsutiDisp(false);
}

void MainScene::input() {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    auto eventStat = [&](int key) { return sm.getEventStat(key); };
    // The chain works on a copy and takes one action per frame, the topmost set bit winning. The
    // other button bits of the frame are dropped.
    const int bits = buttonFlg;
    if (bits & BIT_KETTEI) {
        if (ketteiBtnStat == STAT_HUNT) {
            fieldMC->huntStart();
        } else if (ketteiBtnStat == STAT_HUNT_TUT) {
            if (eventStat(4) == StatusManager::EVENT_STAT_HASSEI)
                fieldMC->tutBattleKameHelpStart();
            else if (eventStat(6) == StatusManager::EVENT_STAT_HASSEI)
                fieldMC->tutBattleTosenboStart();
        } else {
            fieldMC->ketteiStart();
        }
        // The action button uses up the whole word, so the walk's part below sees nothing in this
        // frame.
        buttonFlg = 0;
    } else if (bits & BIT_IKESU) {
        ikesuPopStart();
    } else if (bits & BIT_HP) {
        // With full life, or while the dialog is already open, the tap does nothing.
        if (!hpKaihukuPop && sm.playerLife < sm.playerLifeMax) {
            root.soundMaster->playSE("SE_BUTTON");
            hpKaihukuPopStart();
        }
    } else if (bits & BIT_ITEM) {
        itemPopStart(StatusManager::ITEM_USE_STAT_MAIN);
    } else if (bits & BIT_ZUKAN) {
        zukanPopStart();
    } else if (bits & BIT_LICENSE) {
        // Encounters are stopped only when the dialog did open; a refused one must leave them
        // running.
        if (openLicensePop()) stopEncount();
    } else if (bits & BIT_MENU) {
        if (openMenuPop()) stopEncount();
    } else if (bits & BIT_MAP) {
        if (!worldMapPop) {
            root.soundMaster->playSE("SE_BUTTON");
            openWorldMapPop();
            stopEncount();
        }
    } else if (bits & BIT_GUIDE) {
        // Holds the state before the toggle, so the labels are set the other way round from
        // build(), with the same result: after hiding the guide, `disp` shows.
        const bool shown = sm.guideDisp == 1;
        sm.setGuideDisp(!shown);
        need<rt::DisplayObject>(*guideDispBtn, "disp")->setVisible(shown);
        need<rt::DisplayObject>(*guideDispBtn, "hidden")->setVisible(!shown);
        fieldMC->reloadGuide();
    } else if (bits & BIT_QUEST) {
        if (!questPop) {
            openQuestPop();
            if (questPop) stopEncount();
        }
    } else if (bits & BIT_GACHA) {
        if (openGachaPop()) stopEncount();
    } else if (bits & BIT_DOWN) {
        // A walk starts only with input on, no battle, talk or release dialog open, no encounter
        // running and no walk under way.
        if (tapEnabledFlg == 0 && !battlePop && !kaiwaBoxPop && !kaihouEnsyutuPop && battleStartFlg == 0 &&
            moveFlg == 0) {
            moveFlg = 1;
            // The press point becomes the centre of the pad; moveField measures direction and
            // distance from it.
            standardButtonPoint = buttonPoint;
            fieldMC->moveStartPlayerFirst();
            yubiPadMC->setVisible(true);
            yubiPadMC->setX(standardButtonPoint.x);
            yubiPadMC->setY(standardButtonPoint.y);
            if (auto knob = yubiPadMC->childByName("yubipad")) {
                knob->setX(0);
                knob->setY(0);
            }
            // Added again for each walk, since the release removes it; as the last child it lies
            // on top.
            addChild(yubiPadMC);
        }
    }
    // The walk's move and end act on what is left of the word, whatever the chain did.
    if (tapEnabledFlg == 0 && !battlePop && (buttonFlg & BIT_MOVE) && moveFlg == 1) moveField();
    // A release ends the walk even while input is switched off: a walk caught by tapEnabled(false)
    // would otherwise keep the pad up and the diver swimming on the spot.
    if (buttonFlg & (BIT_UP | BIT_OUT)) {
        if (moveFlg != 0) {
            moveFlg = 0;
            fieldMC->moveStopPlayer();
        }
        if (yubiPadMC->visible()) {
            yubiPadMC->setVisible(false);
            if (yubiPadMC->parent()) yubiPadMC->parent()->removeChild(yubiPadMC.get());
        }
    }
    // Cleared in each frame, so that one tap acts once and none waits for a dialog to close.
    buttonFlg = 0;
}

void MainScene::moveField() {
    const rt::Point c = standardButtonPoint;
    const rt::Point p = buttonPoint;
    // Subtracting 180 turns the direction from finger to centre into the one from centre to
    // finger, and the next line brings it into 0 to 360. A finger to the right gives 180 - 180 =
    // 0; one straight below gives -90 - 180 + 360 = 90, which is down because y grows downwards.
    double degrees = std::atan2(c.y - p.y, c.x - p.x) * 180 / std::numbers::pi - 180;
    if (degrees < 0) degrees += 360;
    const double angle = degrees * std::numbers::pi / 180;
    // Limited to the pad's radius: pulling further changes the direction but not the strength, and
    // the knob stays inside the pad.
    const double distance =
        std::min(std::hypot(c.x - p.x, c.y - p.y), static_cast<double>(StatusManager::BUTTON_DISTANCE_MAX));
    // Within the dead zone the diver gets no push, though the knob still follows the finger.
    if (distance > PAD_DEAD_ZONE) fieldMC->moveField(distance, angle);
    if (auto knob = yubiPadMC->childByName("yubipad")) {
        // Turns the point on the stage into the pad's own coordinates. The pad stands at c, so
        // what remains is the offset from its centre.
        knob->setX(distance * std::cos(angle) + c.x - yubiPadMC->x());
        knob->setY(distance * std::sin(angle) + c.y - yubiPadMC->y());
    }
}

// Starters.

void MainScene::tapEnabled(bool enabledTemp) {
    // Both flags are reversed: 0 lets taps and encounters through, 1 blocks them.
    tapEnabledFlg = enabledTemp ? 0 : 1;
    notEncountTimeFlg = enabledTemp ? 0 : 1;
}
void MainScene::stopEncount() {
    notEncountTimeFlg = 1;
}
void MainScene::restartEncount() {
    notEncountTimeFlg = 0;
    // The cool time starts anew, so an encounter does not follow directly on a closed dialog.
    encountCoolTimeCnt = ENCOUNT_COOL_TIME;
}

void MainScene::addBackKeySlot() {
    pops_.add(backKeyMsgPop, {.act = [this](BackKeyMsgPop& p) {
                  // Closing goes first: if both bits are set, the dialog closes and the game runs
                  // on.
                  if (p.buttonFlg & BackKeyMsgPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (p.buttonFlg & BackKeyMsgPop::BTN_YES) {
                      // Quitting from play keeps everything: record, write, flush, end.
                      _chudan();
                      rt::Runtime::current().requestExit(0);
                  }
              }});
}
