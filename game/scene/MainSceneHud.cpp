// The scene of play's heads-up display: the fade starters over the one fade slot, the chest
// offer of the action button, the item toast, and the objective guidance (text, pins, counters,
// the guide arrow and the minimap icons).
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/display/TextField.h"
#include "field/FieldFigures.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/LevelGageMC.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"

namespace {

using scenebits::eventStat;
using scenebits::setText;
using scenebits::status;
using SM = StatusManager;
// The fade starts up and to the left of the layout's origin, so it also covers the area beyond
// that corner.
constexpr double FADE_X = -120;
constexpr double FADE_Y = -150;
// Event keys with special pin handling. KEY_COLLECT is used by nextEvent, the others by
// checkMokutekiPinFish; they are compared with the key in the event table, not with its row
// number.
constexpr int KEY_COLLECT = 19;
constexpr int KEY_NAZONAZO = 34;
constexpr int KEY_WAKAME = 44;
constexpr int KEY_TARGET_FISH = 45;
constexpr int KEY_GOMI = 54;
constexpr int KEY_ONE_FISH = 60;
constexpr int KEY_SUSHI = 73;

// A missing child, or one that is not a text field, is passed over silently, so the callers need
// no checks of their own.
void setText(rt::DisplayObjectContainer& parent, const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<rt::TextField*>(parent.getChildByName(name))) t->setText(text);
}
void show(rt::DisplayObjectContainer& parent, const char* name, bool shown) {
    if (auto* c = parent.getChildByName(name)) c->setVisible(shown);
}
// Counts entries that are not zero, whatever their value: {1, 0, 2} gives 2.
int countSet(const std::vector<int>& flags) {
    return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](int f) { return f != 0; }));
}
}  // namespace

// Fades.

FadeMC* MainScene::newFade(int fadeType, const std::shared_ptr<rt::DisplayObjectContainer>& marker) {
    // One fade at a time. The starters below do nothing on a null result, so a refused request
    // also loses its callbacks.
    if (fadeMC) return nullptr;
    // A fade that could never run would hold the slot and block every later fade, the review
    // request and the achievement toast.
    if (!FadeMC::knownKind(fadeType)) {
        rt::Log::warning("MainScene: fade kind " + std::to_string(fadeType) +
                         " is neither black nor white; none starts");
        return nullptr;
    }
    fadeMC = rt::Library::current().createAs<FadeMC>("FadeMC");
    // Inserting at the marker's index pushes the marker up by one, so the fade lies directly
    // beneath it: what is above the marker stays visible, what is below gets covered.
    layout->addChildAt(fadeMC, layout->getChildIndex(marker.get()));
    fadeMC->setX(FADE_X);
    fadeMC->setY(FADE_Y);
    return fadeMC.get();
}

// Runs a whole fade in one request, with one callback for the middle and one for the end; it uses
// the popDummy layer.
void MainScene::fadeStart(int fadeType, int chukanTimeTemp, std::function<void()> chukanCallBack,
                          std::function<void()> endCallBack) {
    if (auto* fade = newFade(fadeType, popDummy))
        fade->setFade(fadeType, chukanTimeTemp, std::move(chukanCallBack), std::move(endCallBack));
}

// Starts just the darkening or whitening half. The fade then keeps the slot until fadeInStart
// continues it or releaseFade removes it. A layerTemp of 1 puts it at popDummy, any other value at
// popDummy2.
void MainScene::fadeOutStart(int fadeType, std::function<void()> chukanCallBack, int layerTemp) {
    if (auto* fade = newFade(fadeType, layerTemp == 1 ? popDummy : popDummy2))
        fade->setFadeOut(fadeType, std::move(chukanCallBack));
}

void MainScene::fadeOutStartFirst(int fadeType, int layerTemp) {
    if (auto* fade = newFade(fadeType, layerTemp == 1 ? popDummy : popDummy2))
        fade->setFadeOutFirst(fadeType);
}

// Continues the fade already in the slot and creates none, so it needs an earlier fade-out;
// without one, endCallBack is dropped and not called.
void MainScene::fadeInStart(int fadeType, std::function<void()> endCallBack) {
    if (fadeMC) fadeMC->setFadeIn(fadeType, std::move(endCallBack));
}

// Takes the same slot as the other fades, so a shutter is refused while one of them is running.
void MainScene::fadeStartShutter(std::function<void()> endShutterCallBack) {
    if (auto* fade = newFade(FadeMC::FADE_WHITE, popDummy))
        fade->setFadeShutter(std::move(endShutterCallBack));
}

void MainScene::releaseFade() {
    if (!fadeMC) return;
    // Kept alive to the end of this call: a callback of the fade may be what releases it.
    auto fade = std::move(fadeMC);
    // The slot is empty before the fade is taken down, so a fade requested from here on gets past
    // the check in newFade.
    fadeMC.reset();
    fade->_delete();
    if (auto* p = fade->parent()) p->removeChild(fade.get());
}

// The action button's chest offer and the item toast.

void MainScene::openTakarabako(int takarabakoNoTemp) {
    ketteiBtn->setTakarabako(takarabakoNoTemp);
}

// The chest number is ignored: the button's offer is cleared whichever chest is named.
void MainScene::closetakarabako(int) {
    ketteiBtn->setNone();
}

void MainScene::itemGetTutiStart(int kind, int count, int hold) {
    itemGetTutiMC->itemGetSyori(kind, count, hold);
}

// Before the field exists the answer is an empty target, so the button can ask at any time; the
// check object version does the same.
KetteiTarget MainScene::ketteiCharacter(int kaiwaId) const {
    return fieldMC ? fieldMC->kaiwaTarget(kaiwaId) : KetteiTarget{};
}

KetteiTarget MainScene::ketteiCheckObject(int checkObjectId) const {
    return fieldMC ? fieldMC->checkObjectTarget(checkObjectId) : KetteiTarget{};
}

// Objective guidance.

void MainScene::nextEvent(bool SEFlg) {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    StatusManager& sm = pro.statusManager;
    Tables& tables = pro.dataTables;
    const std::string tag = tables.getFieldDataTag(pro.getSelectFieldNo());
    // The first event in the HASSEI state is the current objective. Its position in the status
    // list doubles as its row in the event table, which the text, pins and key below rely on.
    const auto it = std::find(sm.eventStatusVec.begin(), sm.eventStatusVec.end(), SM::EVENT_STAT_HASSEI);
    if (it != sm.eventStatusVec.end()) {
        const int row = static_cast<int>(it - sm.eventStatusVec.begin());
        if (sm.kameRidatsuFlg == SM::KAME_RIDATSU) fieldMC->hideFriend();
        setText(*mokutekiMC, "inText", tables.getEventDataMapHonbun(row));
        // The old pins go before new ones are placed, since place assigns over the pointer and
        // would leave the earlier pin standing in the field. Empty slots are skipped.
        for (auto* pin : {&mokutekiPinMC, &mokutekiPin2MC, &mokutekiPin3MC}) {
            if (!*pin) continue;
            (*pin)->removeChildren();
            if (auto* p = (*pin)->parent()) p->removeChild(pin->get());
            pin->reset();
        }
        if (SEFlg) root.soundMaster->playSE("SE_itemget");
        auto place = [&](std::shared_ptr<rt::MovieClip>& pin, const std::string& pinTag, int x, int y) {
            // A pin appears only if its map tag is that of the current field; otherwise its slot
            // stays empty. With tags A, B, A and the player in field A, pins 1 and 3 appear and
            // pin 2 does not, so later steps test each pin.
            if (pinTag != tag) return;
            pin = rt::Library::current().createAs<rt::MovieClip>("mokutekitiMC");
            pin->setName("mokutekitiMC");
            pin->setX(x);
            pin->setY(y);
            fieldMC->addChild(pin);
            pin->setVisible(true);
            // A new pin starts without its typeB look; checkMokutekiPinFish switches to it for
            // events with an icon or counter.
            if (auto b = pin->childByName("typeB")) b->setVisible(false);
        };
        place(mokutekiPinMC, tables.getEventDataMapTag(row), tables.getEventDataPinX(row),
              tables.getEventDataPinY(row));
        place(mokutekiPin2MC, tables.getEventDataMapTag2(row), tables.getEventDataPin2X(row),
              tables.getEventDataPin2Y(row));
        place(mokutekiPin3MC, tables.getEventDataMapTag3(row), tables.getEventDataPin3X(row),
              tables.getEventDataPin3Y(row));
        const int key = tables.getEventDataKey(row);
        // Must follow the placing, because it changes the pins just made.
        checkMokutekiPinFish(key);
        if (key == KEY_COLLECT) {
            const auto& found = sm.collectPopechiFlgVec;
            auto drop = [&](std::shared_ptr<rt::MovieClip>& pin, std::size_t collectible) {
                // Nothing to drop if the pin is not in this field, if the list is too short or if
                // the collectible is not found yet.
                if (!pin || collectible >= found.size() || found[collectible] != 1) return;
                pin->removeChildren();
                if (auto* p = pin->parent()) p->removeChild(pin.get());
                pin.reset();
            };
            // The numbering is crossed: collectible 2 belongs to the third pin and collectible 3
            // to the second. Entry 0 is not used here.
            drop(mokutekiPinMC, 1);
            drop(mokutekiPin3MC, 2);
            drop(mokutekiPin2MC, 3);
        }
        if (auto* arrow = fieldMC->guideArrow()) arrow->toEnabledGuide(false);
        fieldMC->reloadGuide();
        mapDispMC->setEventIcon();
    }
    // Also done when no event is active, so gates, characters and check objects still follow a
    // changed event state.
    fieldMC->reloadTatemonoKagi();
    fieldMC->reloadCharacterAndCheckObj();
}

// Fits the pins to the kind of event. KEY_TARGET_FISH hides each pin whose fish is won; the keys
// in the switch turn the first pin into an icon with a counter or a riddle text; other keys leave
// the pins alone.
void MainScene::checkMokutekiPinFish(int eventKey) {
    const StatusManager& sm = Main::root().pro->statusManager;
    if (eventKey == KEY_TARGET_FISH) {
        const auto& won = sm.eventWinFishVec;
        auto follow = [&](const std::shared_ptr<rt::MovieClip>& pin, std::size_t fish) {
            // A fish beyond the end of the list counts as not won, so its pin stays visible.
            if (pin) pin->setVisible(!(fish < won.size() && won[fish] != 0));
        };
        follow(mokutekiPinMC, 0);
        follow(mokutekiPin2MC, 1);
        follow(mokutekiPin3MC, 2);
        return;
    }
    const char* icon = nullptr;
    std::string counter;
    bool riddle = false;
    switch (eventKey) {
        case KEY_ONE_FISH:
            icon = "fish";
            counter = "0 / 1";
            break;
        case KEY_NAZONAZO:
            icon = "fish";
            riddle = true;
            break;
        case KEY_WAKAME:
            icon = "wakame";
            // Counts the pieces already taken: with two flags set, the pin reads 2 / 6.
            counter = std::to_string(countSet(sm.eventGetWakameVec)) + " / 6";
            break;
        case KEY_GOMI:
            icon = "gomi";
            counter = std::to_string(countSet(sm.eventGetGomiVec)) + " / 11";
            break;
        case KEY_SUSHI: {
            const auto& held = sm.getItem4Vec;
            const auto sushi = static_cast<std::size_t>(SM::ITEM_TAKARAMONO_SUSHI);
            icon = "fish";
            // Here the number is the amount held of one item, not a count of flags; an item list
            // too short for that index reads as 0.
            counter = std::to_string(sushi < held.size() ? held[sushi] : 0) + " / 3";
            break;
        }
        default:
            return;
    }
    // The first pin is empty when its target lies in another field, so there is nothing to dress.
    if (!mokutekiPinMC) return;
    auto* typeB = dynamic_cast<rt::DisplayObjectContainer*>(mokutekiPinMC->getChildByName("typeB"));
    if (!typeB) return;
    show(*mokutekiPinMC, "typeA", false);
    typeB->setVisible(true);
    // Shows the chosen icon and hides the other two. The string_view makes this a comparison of
    // text; two plain char pointers would compare addresses.
    for (const char* name : {"fish", "wakame", "gomi"}) show(*typeB, name, std::string_view(name) == icon);
    // Number and riddle text exclude each other, and a riddle leaves the counter's text unset.
    show(*typeB, "fishNumText", !riddle);
    if (!riddle) setText(*typeB, "fishNumText", counter);
    show(*typeB, "fishNazonazoText", riddle);
}

// The pearls and money in the header.
void MainScene::refreshCurrency() {
    StatusManager& sm = status();
    setText(moneyText, MyUtil::numberFormat(sm.money));
    setText(daiyaText, MyUtil::numberFormat(sm.pearl));
}

// Brings the display back piece by piece, since several parts depend on progress: a button whose
// event has not ended must stay hidden instead of returning with the rest.
void MainScene::restoreHudAfterUnderHeader() {
    seHeaderFooterEnabled(true);
    zukanBtn->setVisible(true);
    completeTextMC->setAlpha(1);
    licenseBtn->setVisible(eventStat(10) == SM::EVENT_STAT_END);
    // Each button is tied to its badge and to the event that unlocks it: 16 for the gacha, 15 for
    // the quests. The badge is switched by alpha, so its visible flag is left untouched.
    for (auto [btn, badge, key] : {std::tuple{gachaBtn.get(), gachaTuchi.get(), 16},
                                   std::tuple{questBtn.get(), questTuchi.get(), 15}}) {
        const bool ended = eventStat(key) == SM::EVENT_STAT_END;
        btn->setVisible(ended);
        badge->setAlpha(ended ? 1 : 0);
    }
    // Only ever turns the map on; elsewhere its state stays as it was.
    if (checkCurrentKaitei()) mapDispMC->setVisible(true);
    mokutekiMC->setVisible(true);
    guideDispBtn->setVisible(status().guideEnd != 1);
}

void MainScene::reloadLevelDisp() {
    levelGageMC->setLevelData();
}

void MainScene::reloadQuestDisp() {
    mapDispMC->reloadQuestDisp();
}

void MainScene::urokoHeaderDisp(bool shown) {
    urokoHeaderMC->setVisible(shown);
    urokoHeaderMC->setMouseEnabled(shown);
    urokoHeaderMC->setMouseChildren(shown);
    // The counts are written only when the header appears, so each showing starts with fresh
    // numbers and hiding costs no lookup.
    if (!shown) return;
    StatusManager& sm = status();
    // An index past the end of the item list reads as 0.
    auto held = [&](std::size_t no) { return no < sm.getItem4Vec.size() ? sm.getItem4Vec[no] : 0; };
    setText(urokoHeaderMC->childByName("uroko1Num"), MyUtil::numberFormat(held(1)));
    setText(urokoHeaderMC->childByName("uroko2Num"), MyUtil::numberFormat(held(2)));
}
