/*
 * Runs a talk box that plays a conversation row by row from one of four data tables, chosen by
 * syutokusakiNo. startPop settles the conversation id and pattern, finds the first row and builds
 * the text writer; play_loop then drives everything once a frame through storyStat. A row goes
 * through actionTagSyori, which either hands it to a tag's own staging or writes its text, and
 * nextText moves to the following row or ends the talk when the row belongs to another
 * conversation. Waiting states such as choices, fades, turns and delays finish by setting
 * STAT_TAIKI and calling nextText, which ignores calls in other states. The scene is reached only
 * through the KaiwaBoxOwner pointer, which may be null.
 */
#include "Pop/KaiwaBoxPop.h"

#include <cmath>
#include <map>
#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "common/TextWrite.h"
#include "corvane/core/Log.h"
#include "corvane/utility/Str.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "engine/text/Utf16.h"
#include "lib/EasingAnimHelper.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(KaiwaBoxPop, "KaiwaBoxPop");

namespace {

constexpr const char* NAME = "KaiwaBoxPop";

// Replaces the first occurrence only, as every substitution of a row's text does.
std::string replaceFirst(std::string text, std::string_view what, std::string_view with) {
    // The search runs on the text as it was passed in, so text inserted by the replacement is not
    // searched again within this call.
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

std::string eraseFirst(std::string text, std::string_view what) {
    return replaceFirst(std::move(text), what, "");
}

}  // namespace

// Collects the children of the clip and puts the optional ones in their hidden starting state.
// Children are tested before use, so a clip that lacks one still yields a working box with that
// part left out.
KaiwaBoxPop::KaiwaBoxPop() : BasePop("KaiwaBoxPop") {
    _haikei = childByName("_haikei");
    kaiwaBoxMC = mcChild<KaiwaBoxMC>("kaiwaBoxMC");
    if (kaiwaBoxMC) kaiwaBoxMC->setHaikei(_haikei);
    kaiwaPictureMC = mcChild<KaiwaPictureMC>("kaiwaPictureMC");
    if (kaiwaPictureMC) kaiwaPictureMC->setVisible(false);
    headerDummyMC = mcChild<rt::DisplayObjectContainer>("headerDummyMC");
    if (headerDummyMC) {
        // The header is moved by the root's vertical adjustment once, here, because this is a
        // relative shift that would add up if it were repeated.
        headerDummyMC->setY(headerDummyMC->y() - Main::root().adjY);
        // With mouse input off for the header and its children, it does not take taps meant for
        // the box.
        headerDummyMC->setMouseEnabled(false);
        headerDummyMC->setMouseChildren(false);
        headerDummyMC->setVisible(false);
    }
    choices1Btn = mcChild<rt::DisplayObjectContainer>("choices1Btn");
    choices2Btn = mcChild<rt::DisplayObjectContainer>("choices2Btn");
    choicesHaikei = _mc->childByName("choicesHaikei");
    mihonHaikei = _mc->childByName("mihonHaikei");
    for (auto* d :
         {static_cast<rt::DisplayObject*>(choices1Btn.get()),
          static_cast<rt::DisplayObject*>(choices2Btn.get()), choicesHaikei.get(), mihonHaikei.get()})
        if (d) d->setVisible(false);

    if (choices1Btn) registButton("choices1Btn", 0.9, BTN_CHOICES_1);
    if (choices2Btn) registButton("choices2Btn", 0.9, BTN_CHOICES_2);
    // The resting height is noted before anything in this file has moved the box, so later staging
    // has a position to come back to.
    if (kaiwaBoxMC) kaiwaBoxMCDefY = kaiwaBoxMC->y();
}

KaiwaBoxPop::~KaiwaBoxPop() = default;

Tables& KaiwaBoxPop::tables() const {
    return Main::root().pro->dataTables;
}

// Stores the request, settles id and pattern, registers for taps, and only then looks up the first
// row. The first row is not played here: play_loop does that when it meets STAT_START.
void KaiwaBoxPop::startPop(int kaiwaIdTemp, KaiwaBoxOwner* mainSceneTemp,
                           std::function<void()> endFunctionTemp, int syutokusakiNoTemp, int orderNoTemp,
                           int patternNashiFlgTemp) {
    kaiwaId = kaiwaIdTemp;
    mainScene = mainSceneTemp;
    endCallBack = std::move(endFunctionTemp);
    syutokusakiNo = syutokusakiNoTemp;
    orderNo = orderNoTemp;
    patternNashiFlg = patternNashiFlgTemp;
    // The field number is part of the key for pattern lookups and of the end test in nextText, so
    // it is taken once here and kept for the whole talk.
    fieldNo = mainScene ? mainScene->kaiwaCurrentFieldNo() : 0;

    if (patternNashiFlg == 1) {
        // -1 marks a talk without patterns. The row lookups test patternNashiFlg itself, and use
        // the id alone when it is not 0.
        kaiwaPatternNo = -1;
    } else if (syutokusakiNo == KAIWA_CHECK) {
        kaiwaPatternNo = mainScene ? mainScene->kaiwaCheckObjectPatternNo(kaiwaId) : 0;
    } else if (syutokusakiNo != KAIWA_STORY && syutokusakiNo != KAIWA_QUEST) {
        kaiwaPatternNo = mainScene ? mainScene->kaiwaCharacterPatternNo(kaiwaId) : 0;
        // A value of 99 means the character borrows another conversation. The Event column of its
        // pattern 99 row holds "id,pattern": "12,3" makes this talk id 12 with pattern 3.
        if (mainScene && mainScene->kaiwaCharacterTukaimawashiFlg(kaiwaId) == 99) {
            const int redirect = tables().getKaiwaMobuDataNoFromPattern(kaiwaId, fieldNo, 99);
            const std::vector<std::string> parts = rt::split(tables().getKaiwaMobuDataEvent(redirect), ",");
            if (parts.size() >= 2) {
                kaiwaId = std::atoi(parts[0].c_str());
                kaiwaPatternNo = std::atoi(parts[1].c_str());
            } else {
                // A row with fewer than two parts leaves the character's own id and pattern in
                // place, so the talk goes on unredirected.
                corvane::Log::logWarning(NAME, "startPop @ redirect row of character " +
                                                   std::to_string(kaiwaId) + " names no conversation");
            }
        }
    }
    if (mainScene) {
        player = mainScene->kaiwaPlayerMC();
        friend_ = mainScene->kaiwaFriendMC();
    }
    // The whole box is the tap area; it is registered once it is owned, which a constructor is not.
    Main::root().myClickManager->addEventListener(this, latch(BTN_NEXT));
    BasePop::startPop();
    // This has to follow the pattern and redirect steps above, since the row is looked up from the
    // final kaiwaId, fieldNo and kaiwaPatternNo.
    setKaiwaData();
    // Without a text field no writer is made. The other methods test textWrite for that reason,
    // and such a talk advances without any typing to wait for.
    if (kaiwaBoxMC && kaiwaBoxMC->honbunText) {
        textWrite = std::make_unique<TextWrite>(kaiwaBoxMC->honbunText);
        textWrite->setWriteSpeed(1);
        textWrite->clearText();
    }
}

// Finds the first row of the conversation in the table of the current source. Story and quest
// talks are keyed by id alone; check and mob talks also use field and pattern unless
// patternNashiFlg is set. A result of 0 is treated by play_loop as a conversation with no rows.
void KaiwaBoxPop::setKaiwaData() {
    Tables& t = tables();
    switch (syutokusakiNo) {
        case KAIWA_STORY:
            currentKaiwaNo = t.getKaiwaStoryDataNo(kaiwaId);
            break;
        case KAIWA_QUEST:
            currentKaiwaNo = t.getKaiwaQuestDataNo(kaiwaId);
            break;
        case KAIWA_CHECK:
            currentKaiwaNo = patternNashiFlg == 0
                                 ? t.getKaiwaCheckDataNoFromPattern(kaiwaId, fieldNo, kaiwaPatternNo)
                                 : t.getKaiwaCheckDataNo(kaiwaId);
            break;
        default:
            currentKaiwaNo = patternNashiFlg == 0
                                 ? t.getKaiwaMobuDataNoFromPattern(kaiwaId, fieldNo, kaiwaPatternNo)
                                 : t.getKaiwaMobuDataNo(kaiwaId);
    }
    // currentKaiwaNo moves on with the talk, while this copy keeps the row it began at.
    startKaiwaNo = currentKaiwaNo;
}

void KaiwaBoxPop::setNpc(
    std::shared_ptr<rt::DisplayObject> npc1Temp, std::shared_ptr<rt::DisplayObject> npc2Temp,
    std::shared_ptr<rt::DisplayObject> npc3Temp, std::shared_ptr<rt::DisplayObject> npc4Temp,
    std::shared_ptr<rt::DisplayObject> npc5Temp, std::shared_ptr<rt::DisplayObject> npc6Temp,
    std::shared_ptr<rt::DisplayObject> npc7Temp, std::shared_ptr<rt::DisplayObject> npc8Temp,
    std::shared_ptr<rt::DisplayObject> npc9Temp, std::shared_ptr<rt::DisplayObject> npc10Temp) {
    // Slot 1 is overwritten even by null, while the others keep their earlier figure when null is
    // passed. The numbering starts at 1 to match the parameter names.
    npc[1] = npc1Temp;
    const std::array<std::shared_ptr<rt::DisplayObject>*, 9> rest{
        &npc2Temp, &npc3Temp, &npc4Temp, &npc5Temp, &npc6Temp, &npc7Temp, &npc8Temp, &npc9Temp, &npc10Temp};
    // rest starts at the second figure, hence the offset: index 0 fills npc[2] and index 8 fills
    // npc[10].
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (*rest[i]) npc[i + 2] = *rest[i];
}

// Called once a frame. It advances the writer and the child clips first, then acts on storyStat,
// so the state code sees whether the text finished in this same frame.
void KaiwaBoxPop::play_loop() {
    // On reaching its last frame the clip hides itself and resets stat.
    if (currentFrame() >= totalFrames()) {
        setVisible(false);
        stat = 0;
    }
    if (textWrite) textWrite->writeLoop();
    if (kaiwaPictureMC) kaiwaPictureMC->play_loop();
    if (kaiwaBoxMC) kaiwaBoxMC->play_loop();

    switch (storyStat) {
        case STAT_START:
            // The state is set before the row is played because nextText returns at once outside
            // STAT_TAIKI. A first row with no text would otherwise stop the talk here, and a tag
            // that sets its own state must not be overwritten afterwards.
            storyStat = STAT_TAIKI;
            if (currentKaiwaNo == 0) {
                corvane::Log::logWarning(NAME, "play_loop @ conversation " + std::to_string(kaiwaId) +
                                                   " of source " + std::to_string(syutokusakiNo) +
                                                   " has no rows; ended at once");
                if (kaiwaBoxMC) kaiwaBoxMC->dispStopFirst();
                // A talk without rows still goes through endSyori, so the caller's end function
                // runs and whoever waits for it is not left hanging.
                endSyori();
                break;
            }
            // When the first row has no text there is nothing to show yet, so the box is held back
            // until textWriteStart calls dispStart.
            if (getKaiwaDataHonbun(currentKaiwaNo).empty() && kaiwaBoxMC) kaiwaBoxMC->dispStopFirst();
            actionTagSyori();
            break;
        case STAT_TAIKI:
            // The mark for the next tap appears only while the talk rests and no text is being
            // typed. Without a writer it shows throughout the rest.
            if (kaiwaBoxMC && kaiwaBoxMC->dispMarkMC)
                kaiwaBoxMC->dispMarkMC->setVisible(!(textWrite && textWrite->isStart()));
            break;
        case STAT_END:
            break;
        default:
            stepWait();
    }
    // storyStat may have changed in the switch above, so it is tested again and the mark goes away
    // in the same frame in which a wait begins.
    if (storyStat != STAT_TAIKI && kaiwaBoxMC && kaiwaBoxMC->dispMarkMC)
        kaiwaBoxMC->dispMarkMC->setVisible(false);
}

// Handles the waiting states, one per frame. The grouped helpers are asked first, and the first to
// return true ends the work for this frame. The cases below share one shape: return while the wait
// lasts, then set STAT_TAIKI and call nextText.
void KaiwaBoxPop::stepWait() {
    if (stepEventWait()) return;
    // The || stops at the first helper that returns true, so at most one of them claims the frame.
    if (stepTutorialTagsWait() || stepStagingTagsWait() || stepBranchTagsWait() || stepScreenTagsWait() ||
        stepCameraTagsWait())
        return;
    if (storyStat == STAT_CHOICES_MAE || storyStat == STAT_EVENT_CHOICES_URAROJI_MAE ||
        storyStat == STAT_CHOICES || storyStat == STAT_EVENT_CHOICES_URAROJI ||
        storyStat == STAT_CHOICES_ATO || storyStat == STAT_EVENT_CHOICES_URAROJI_ATO) {
        stepChoices();
        return;
    }
    if (storyStat == STAT_START_FADE) {
        stepStartFade();
        return;
    }
    if (storyStat == STAT_LOCATION_DISP) {
        if (mainScene && !mainScene->kaiwaLocationTakeNext()) return;
        storyStat = STAT_TAIKI;
        nextText();
        return;
    }
    if (storyStat == STAT_KAITEN_DRUM || storyStat == STAT_KAITEN_CLEAR) {
        const bool drum = storyStat == STAT_KAITEN_DRUM;
        // The turning figure is held weakly. If it or the scene has gone, the wait ends at once
        // rather than holding up the talk.
        auto figure = kaitenTaisyouMC.lock();
        // A drum turn ends once the figure's count passes 42, a clear turn once it passes 72.
        if (figure && mainScene && mainScene->kaiwaKaitenCnt(figure) <= (drum ? 42 : 72)) return;
        kaitenTaisyouMC.reset();
        storyStat = STAT_TAIKI;
        // A drum turn always moves to the next row. A clear turn does so only if afterNextTextFlg
        // was raised; otherwise the talk rests in STAT_TAIKI until something else, such as a tap,
        // calls nextText.
        if (drum || afterNextTextFlg == 1) {
            afterNextTextFlg = 0;
            nextText();
        }
        return;
    }
    if (storyStat == STAT_EVENT_SOUBI_CHANGE) {
        // The second stage of the equipment change begun by soubiPopEnd: once the turn count
        // passes SOUBI_KAITEN_CNT the figure gets its standing operation and the talk goes on.
        auto figure = npc[2].lock();
        if (figure && mainScene && mainScene->kaiwaKaitenCnt(figure) <= SOUBI_KAITEN_CNT) return;
        if (figure && mainScene) mainScene->kaiwaFigureOp(figure, KaiwaFigureOp::changeVectorTaiki);
        soubiEnd();
        return;
    }
    if (storyStat == STAT_MOVE_SYORI) {
        auto figure = autoMoveTaisyouMC.lock();
        // A lost figure ends the wait with a warning, because its flag could never reach 2 and the
        // talk would stay here for good.
        if (!figure || !mainScene) {
            corvane::Log::logWarning(NAME, "play_loop @ the moving figure has gone; going on");
        } else if (mainScene->kaiwaAutoMoveFlg(figure) != 2) {
            return;
        } else {
            // The flag is cleared once it has been seen at 2, so a later move of the same figure
            // does not read the old result and end early.
            mainScene->kaiwaClearAutoMoveFlg(figure);
        }
        autoMoveTaisyouMC.reset();
        storyStat = STAT_TAIKI;
        nextText();
        return;
    }
    if (storyStat == STAT_DELAY) {
        ++delayCnt;
        // The delay is counted in frames. At 30 frames a second, 0.5 seconds gives 15, so counting
        // from 0 the sixteenth pass is the first to go on.
        if (delayCnt > Main::root().fps * delaySec) {
            // Both values are cleared before nextText, since the next row may itself start a
            // delay.
            delayCnt = 0;
            delaySec = 0;
            storyStat = STAT_TAIKI;
            nextText();
        }
    }
}

// Takes a choice through three stages: wait for the question to be typed, fade the buttons in and
// leave them up, then fade them out and act on the answer. The normal and Uraroji states run in
// parallel and differ only in how the answer is used.
void KaiwaBoxPop::stepChoices() {
    // Only visible buttons are faded, so a second button hidden for want of a label stays out of
    // it.
    auto shownButtons = [this] {
        std::vector<rt::DisplayObjectContainer*> out;
        for (auto* b : {choices1Btn.get(), choices2Btn.get()})
            if (b && b->visible()) out.push_back(b);
        return out;
    };
    switch (storyStat) {
        case STAT_CHOICES_MAE:
        case STAT_EVENT_CHOICES_URAROJI_MAE:
            // The question must be fully written before its answers appear.
            if (textWrite && textWrite->isStart()) return;
            setChoises();
            storyStat = storyStat == STAT_CHOICES_MAE ? STAT_CHOICES : STAT_EVENT_CHOICES_URAROJI;
            return;
        case STAT_CHOICES:
        case STAT_EVENT_CHOICES_URAROJI:
            // Steps of 0.25 bring a button from 0 to 1 in four frames, while the backdrop rises by
            // 0.1 a frame and stops at about 0.2.
            for (auto* b : shownButtons())
                if (b->alpha() < 1) b->setAlpha(std::min(1.0, b->alpha() + 0.25));
            if (choicesHaikei && choicesHaikei->visible() && choicesHaikei->alpha() < 0.2)
                choicesHaikei->setAlpha(choicesHaikei->alpha() + 0.1);
            // The buttons accept input only once the first is fully opaque; setChoises disabled
            // them at the start of the fade.
            if (choices1Btn && choices1Btn->alpha() >= 1) {
                Tutility::toEnabled(*choices1Btn, true);
                if (choices2Btn) Tutility::toEnabled(*choices2Btn, true);
            }
            return;
        default: {
            for (auto* b : shownButtons())
                if (b->alpha() > 0) b->setAlpha(std::max(0.0, b->alpha() - 0.25));
            if (choicesHaikei && choicesHaikei->visible() && choicesHaikei->alpha() > 0)
                choicesHaikei->setAlpha(std::max(0.0, choicesHaikei->alpha() - 0.1));
            // The first button's alpha decides when the fade is over. If that button does not
            // exist, the answer is acted on at once.
            if (!choices1Btn || choices1Btn->alpha() <= 0) {
                if (storyStat == STAT_CHOICES_ATO)
                    pushChoices2(choicesSelectNo);
                else
                    pushChoices2Uraroji();
                choicesSelectNo = 0;
            }
        }
    }
}

// Fills in the labels, places the buttons and leaves them transparent and disabled for stepChoices
// to fade in. An empty second label gives a single button in the middle.
void KaiwaBoxPop::setChoises() {
    const std::string name = escapePlayerName(Main::root().pro->statusManager.playerName);
    const std::array<std::string, 2> labels{getKaiwaDataChoicesText1(currentKaiwaNo),
                                            getKaiwaDataChoicesText2(currentKaiwaNo)};
    bool secondEmpty = false;
    for (std::size_t k = 0; k < 2; ++k) {
        auto& button = k == 0 ? choices1Btn : choices2Btn;
        if (!button) continue;
        auto text = std::dynamic_pointer_cast<rt::TextField>(button->childByName("_text"));
        if (!text) continue;
        // The name is escaped because it goes into HTML text, where a character such as < would be
        // read as markup.
        text->setHtmlText(replaceFirst(labels[k], "player", name));
        // The label is read back as plain text to look for the line break marker. If it is there,
        // the text is set again with a <br> and placed higher to make room for two lines.
        const std::string plain = text->text();
        if (plain.find(kaigyoTag) != std::string::npos) {
            text->setHtmlText(replaceFirst(plain, kaigyoTag, "<br>"));
            text->setY(-33.5);
        } else {
            text->setY(-19.2);
        }
        // This is read from the field after it has been filled, so it reflects what the player
        // would really see. If the second button has no text field, the button counts as filled.
        if (k == 1) secondEmpty = text->text().empty();
    }
    if (choices1Btn) {
        choices1Btn->setVisible(true);
        choices1Btn->setX(secondEmpty ? 0 : -137.95);
    }
    if (choices2Btn) {
        choices2Btn->setVisible(!secondEmpty);
        choices2Btn->setX(148.05);
    }
    // The clip places the buttons about the box's centre line.
    for (auto* b : {choices1Btn.get(), choices2Btn.get()})
        if (b) {
            // The positions above are offsets from the centre, set afresh on each call, so this
            // addition does not build up. On a stage 640 wide the first button lands at 182.05
            // beside a second one, or at 320 when alone.
            b->setX(b->x() + Main::stageWidth / 2.0);
            b->setAlpha(0);
            Tutility::toEnabled(*b, false);
        }
    if (choicesHaikei) {
        choicesHaikei->setVisible(true);
        choicesHaikei->setAlpha(0);
    }
}

// Records the pressed button and starts the fade out. A press in another state is dropped, so a
// second tap during the fade cannot change the answer.
void KaiwaBoxPop::pushChoices(int n) {
    if (storyStat == STAT_CHOICES)
        storyStat = STAT_CHOICES_ATO;
    else if (storyStat == STAT_EVENT_CHOICES_URAROJI)
        storyStat = STAT_EVENT_CHOICES_URAROJI_ATO;
    else
        return;
    choicesSelectNo = n;
    for (auto* b : {choices1Btn.get(), choices2Btn.get()})
        if (b) Tutility::toEnabled(*b, false);
}

// Acts on the answer once the buttons have faded. The label in the row's jump column is turned
// into a row number and passed to nextText, which needs the STAT_TAIKI set here.
void KaiwaBoxPop::pushChoices2(int n) {
    storyStat = STAT_TAIKI;
    for (auto* d : {static_cast<rt::DisplayObject*>(choices1Btn.get()),
                    static_cast<rt::DisplayObject*>(choices2Btn.get()), choicesHaikei.get()})
        if (d) d->setVisible(false);
    // The second answer of a quest talk ends it at once, without reading a jump label.
    if (n == 2 && syutokusakiNo == KAIWA_QUEST) {
        endSyori();
        return;
    }
    const int label =
        n == 2 ? getKaiwaDataChoicesJump2(currentKaiwaNo) : getKaiwaDataChoicesJump1(currentKaiwaNo);
    nextText(getKaiwaDataNoFromStoryNo(kaiwaId, label, kaiwaPatternNo));
}

void KaiwaBoxPop::pushChoices2Uraroji() {
    storyStat = STAT_TAIKI;
    for (auto* d : {static_cast<rt::DisplayObject*>(choices1Btn.get()),
                    static_cast<rt::DisplayObject*>(choices2Btn.get()), choicesHaikei.get()})
        if (d) d->setVisible(false);
    // The pressed button does not matter here: a random draw picks the branch, 2 taking the second
    // jump and any other result the first.
    const int n = MyUtil::xGetRandom(rt::Runtime::current().random(), 1, 2);
    const int label =
        n == 2 ? getKaiwaDataChoicesJump2(currentKaiwaNo) : getKaiwaDataChoicesJump1(currentKaiwaNo);
    nextText(getKaiwaDataNoFromStoryNo(kaiwaId, label, kaiwaPatternNo));
}

// Refreshes the money and pearl figures from the saved status each time before showing the header,
// so it does not show stale amounts.
void KaiwaBoxPop::headerDisp() {
    if (!headerDummyMC) return;
    StatusManager& sm = Main::root().pro->statusManager;
    if (auto md =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(headerDummyMC->childByName("moneyDaiya"))) {
        if (auto t = std::dynamic_pointer_cast<rt::TextField>(md->childByName("moneyText")))
            t->setText(MyUtil::numberFormat(sm.money));
        // The cast gives a whole number, so to_string prints no decimal places.
        if (auto t = std::dynamic_pointer_cast<rt::TextField>(md->childByName("daiyaText")))
            t->setText(std::to_string(static_cast<long long>(sm.pearl)));
    }
    headerDummyMC->setVisible(true);
}

void KaiwaBoxPop::headerHide() {
    if (headerDummyMC) headerDummyMC->setVisible(false);
}

// Loads the staging that belongs to a fade from the current row: start places, camera offset and a
// facing for each of slots 0 to 10. It has to run before the fade is handed to the scene, as the
// values are meant for its middle.
void KaiwaBoxPop::readFadeStaging() {
    fadeStartPos = getKaiwaDataFadeStartPos(currentKaiwaNo);
    if (fadeStartPos.empty()) {
        // A fade without a place moves and turns nobody at its middle.
        fadeCameraZurashi.clear();
        fadeStartPosArr.clear();
        fadeCameraZurashiArr.clear();
        fadeMuki.fill(0);
        return;
    }
    fadeCameraZurashi = getKaiwaDataFadeCameraZurashi(currentKaiwaNo);
    fadeStartPosArr = rt::split(fadeStartPos, ",");
    fadeCameraZurashiArr = rt::split(fadeCameraZurashi, ",");
    // An empty or non-numeric column comes out of atoi as 0.
    for (int k = 0; k <= 10; ++k)
        fadeMuki[static_cast<std::size_t>(k)] = std::atoi(getKaiwaDataMoveInfo(currentKaiwaNo, k).c_str());
}

// Prepares a fade and tries to start it in the same frame. A positive pendingFadeHold means the
// request has not yet been handed to the scene.
void KaiwaBoxPop::startFadeSyori() {
    storyStat = STAT_START_FADE;
    ++fadeCnt;
    // The Event column gives the hold time, with 1 as the smallest value: "12" holds for 12, while
    // an empty column or "0" holds for 1.
    const int hold = std::atoi(getKaiwaDataEvent(currentKaiwaNo).c_str());
    pendingFadeHold = hold > 0 ? hold : 1;
    otherStep = 0;
    // The box is transparent during the fade; textWriteStart makes it opaque again when the next
    // text comes.
    setAlpha(0);
    readFadeStaging();
    stepStartFade();
}

// Works in two phases. While pendingFadeHold is positive it waits for the fade layer and then
// starts the fade; after that it waits for otherStep to become 1 before going on.
void KaiwaBoxPop::stepStartFade() {
    if (pendingFadeHold > 0) {
        // A layer still up from another fade: this one starts once it has gone, so neither is lost.
        if (!mainScene || mainScene->kaiwaFadeBusy()) {
            // delayCnt is borrowed here so that the warning is logged on the first waiting frame
            // only. It goes back to 0 when the fade starts, as STAT_DELAY counts with the same
            // field.
            if (delayCnt++ == 0)
                corvane::Log::logWarning(NAME, "start_fade @ the fade layer is busy; waiting for it");
            return;
        }
        delayCnt = 0;
        const double hold = pendingFadeHold;
        // Cleared before the call, so the following frames go to the second phase and do not start
        // the fade again.
        pendingFadeHold = 0;
        mainScene->kaiwaFadeStart(1, hold, mainScene->kaiwaFadeChukanStep(), mainScene->kaiwaFadeEndStep());
        return;
    }
    if (otherStep == 1) {
        // The signal is used up here, so it cannot end a later fade early.
        otherStep = 0;
        storyStat = STAT_TAIKI;
        nextText();
    }
}

// For rows that have done their work without text: plays the row's sound and music, then moves on.
// Sounds come first because nextText changes currentKaiwaNo.
void KaiwaBoxPop::goOn() {
    checkSE();
    checkBGM();
    nextText();
}

// Starts a pause after which stepWait moves to the next row by itself. With clearFlg the old text
// is wiped first, otherwise it stays up during the pause.
void KaiwaBoxPop::setDelayStart(double secTemp, bool clearFlg) {
    delaySec = secTemp;
    storyStat = STAT_DELAY;
    if (clearFlg && textWrite) textWrite->clearText();
}

void KaiwaBoxPop::tapSyori() {
    // The button sound is heard only for a tap that moves the talk on. A tap that merely completes
    // the typing, or one during a wait, is silent.
    if (!(textWrite && textWrite->isStart()) && storyStat == STAT_TAIKI)
        Main::root().soundMaster->playSE("SE_BUTTON");
    nextText();
}

// The one way forward through a talk. While text is being typed it only completes that text;
// otherwise it picks the next row, checks that the row still belongs to this conversation, and
// plays it or ends the talk. An argument of -1 means the following row.
void KaiwaBoxPop::nextText(int jumpIdxTemp) {
    if (textWrite && textWrite->isStart()) {
        textWrite->textAllWrite();
        return;
    }
    // Waiting states are protected here: a tap during a fade, move or choice cannot skip past it.
    if (storyStat != STAT_TAIKI) return;
    // A pending nextJumpNo wins over the caller's argument and is used once.
    if (nextJumpNo > 0) {
        jumpIdxTemp = nextJumpNo;
        nextJumpNo = 0;
    }
    if (jumpIdxTemp != -1)
        currentKaiwaNo = jumpIdxTemp;
    else
        ++currentKaiwaNo;

    const int f = getKaiwaDataFieldNo(currentKaiwaNo);
    const int i = getKaiwaDataKaiwaId(currentKaiwaNo);
    const int p = getKaiwaDataPatternNo(currentKaiwaNo);
    bool ended = false;
    // A row with a blank id counts as a continuation. With kaiwaId 5, ids of 5, blank, 5, 6 play
    // three rows and end at the fourth.
    if (i != StatusManager::TABLE_BLANK_NO) {
        // For patterned talks a change of field or pattern ends the conversation too, since
        // several patterns can share one id. For the others only the id is compared.
        if (patterned() && (f != fieldNo || i != kaiwaId || p != kaiwaPatternNo))
            ended = true;
        else if (i != kaiwaId)
            ended = true;
    }
    if (ended)
        endSyori();
    else
        actionTagSyori();
}

// STAT_END is set first, so a nextText call made from within the callback does nothing. The
// callback runs before the box closes.
void KaiwaBoxPop::endSyori() {
    storyStat = STAT_END;
    if (endCallBack) {
        // The callback may drop the last reference its owner keeps to it.
        auto call = endCallBack;
        call();
    }
    closePop();
}

// A tag found in the table takes over the row completely, including its sound, text and moving on.
// A row with no known tag gets the basic treatment.
void KaiwaBoxPop::actionTagSyori() {
    const std::string tag = getKaiwaDataActionTag(currentKaiwaNo);
    if (const KaiwaTag* entry = findKaiwaTag(tag))
        entry->play(*this, tag);
    else
        basicAction();
}

// First step of an equipment change: the state stops taps from moving the talk on while the pop-up
// is open. soubiPopEnd takes over from here, then stepWait, then soubiEnd.
void KaiwaBoxPop::soubiPopStart() {
    storyStat = STAT_EVENT_SOUBI_POP;
    if (mainScene) mainScene->kaiwaOpenFirstSoubiPop();
}

void KaiwaBoxPop::soubiPopEnd() {
    storyStat = STAT_EVENT_SOUBI_CHANGE;
    // npc[2] is the figure that turns. If it has gone, stepWait finds no count to wait for and
    // goes on in the next frame.
    auto figure = npc[2].lock();
    if (figure && mainScene) mainScene->kaiwaFigureOp(figure, KaiwaFigureOp::changeKaitenChange);
    Main::root().soundMaster->playSE("SE_doramuroru");
}

void KaiwaBoxPop::soubiEnd() {
    storyStat = STAT_TAIKI;
    nextText();
}

// A row without text is passed over at once. nextText then plays the following row within the same
// call, so a run of empty rows is worked through in one frame, with their sounds all started
// together.
void KaiwaBoxPop::basicAction() {
    checkSE();
    checkBGM();
    if (getKaiwaDataHonbun(currentKaiwaNo).empty())
        nextText();
    else
        textWriteStart();
}

void KaiwaBoxPop::checkSE() {
    const std::string se = getKaiwaDataSE(currentKaiwaNo);
    if (!se.empty()) Main::root().soundMaster->playSE(se);
}

// An empty column leaves the current music playing; only a named track causes a change.
void KaiwaBoxPop::checkBGM() {
    const std::string bgm = getKaiwaDataBGM(currentKaiwaNo);
    if (!bgm.empty()) Main::root().soundMaster->playFadeBGM(bgm);
}

// Swaps the characters that could act as markup for their full-width look-alikes, so a name is
// shown much as it was typed but cannot alter the text around it. It walks by code point, so
// multi-byte characters stay whole.
std::string KaiwaBoxPop::escapePlayerName(const std::string& name) {
    std::string out;
    for (char32_t c : rt::CodePoints(name)) {
        switch (c) {
            case '<':
            case '>':
            case '&':
            case '$':
            case '^':
            case '*':
            case '@':
            // For example < is U+003C, and adding 0xFEE0 gives U+FF1C, the full-width form.
            case '"':
                // The full-width forms lie 0xFEE0 above their ASCII twins.
                rt::appendUtf8(out, c + 0xFEE0);
                break;
            default:
                rt::appendUtf8(out, c);
        }
    }
    return out;
}

// Gives the name of the item handed over in the current quest. Order slots count from 1, so slot 0
// is refused along with numbers past the end, and the result is then empty.
std::string KaiwaBoxPop::questGoodsName() const {
    StatusManager& sm = Main::root().pro->statusManager;
    Tables& t = tables();
    if (orderNo < 1 || static_cast<std::size_t>(orderNo) >= sm.orderQuestVec.size()) return {};
    const int questNo = sm.orderQuestVec[orderNo][1];
    // kind selects one of the four item tables and item is the number within it.
    const auto [kind, item] = sm.getQuestWatasumono(questNo);
    switch (kind) {
        case 1:
            return t.getItem1DataItemName(item);
        case 2:
            return t.getItem2DataItemName(item);
        case 3:
            return t.getItem3DataItemName(item);
        case 4:
            return t.getItem4DataItemName(item);
        default:
            return {};
    }
}

namespace {

// How many of the three snacks (treasures 6 to 8) the player holds at least one of.
int snacksHeld(const StatusManager& sm) {
    int held = 0;
    for (std::size_t i = StatusManager::ITEM_TAKARAMONO_POPECHI_2;
         i <= StatusManager::ITEM_TAKARAMONO_POPECHI_4; ++i)
        if (i < sm.getItem4Vec.size() && sm.getItem4Vec[i] > 0) ++held;
    return held;
}

}  // namespace

std::string KaiwaBoxPop::okikaePopechiFunc(const std::string& text) const {
    // All three held has no line of its own in the story; it says so plainly.
    static constexpr const char* WORDS[] = {"まだ1つも", "まだ1つしか", "まだ2つしか", "もう3つとも"};
    // The number held, 0 to 3, is the index, so the list needs exactly one entry for each possible
    // count, in rising order.
    return replaceFirst(text, "tag_popechi", WORDS[snacksHeld(Main::root().pro->statusManager)]);
}

std::string KaiwaBoxPop::okikaeNokori1Func(const std::string& text) const {
    // The index is the number held but the words give the number still missing, hence the falling
    // order: holding 1 gives "2つ".
    static constexpr const char* WORDS[] = {"3つ", "2つ", "1つ", "0こ"};
    return replaceFirst(text, "tag_nokori", WORDS[snacksHeld(Main::root().pro->statusManager)]);
}

// Counts the fish seen at least once, leaving out index 0 and number 201. The smaller of the table
// size and the vector's length bounds the loop.
std::string KaiwaBoxPop::hakkensuFunc(const std::string& text) const {
    const StatusManager& sm = Main::root().pro->statusManager;
    constexpr std::size_t NOT_COUNTED = 201;
    int found = 0;
    for (std::size_t i = 1;
         i <= static_cast<std::size_t>(StatusManager::FISH_DATA_ROW) && i < sm.watchFishVec.size(); ++i)
        if (i != NOT_COUNTED && sm.watchFishVec[i] > 0) ++found;
    // The number is wrapped in a pair of colour markers, so it has to be inserted before
    // textWriteStart scans the text for them.
    return replaceFirst(text, "tag_zukan", std::string(colorTag) + std::to_string(found) + colorTag);
}

std::string KaiwaBoxPop::okikaeHighLowFunc(const std::string& text) const {
    const auto& heads = Main::root().pro->statusManager.getKisekaeHeadVec;
    const bool owned = static_cast<std::size_t>(HIGH_LOW_HEAD) < heads.size() && heads[HIGH_LOW_HEAD] > 0;
    return replaceFirst(text, "tag", owned ? "レアな$ウロコ$をやるよ" : "$イカしたスーツ$をやるよ");
}

// Fills the placeholders of a quest text from the current order slot, where entry 1 is the quest,
// 2 the fish and 4 the amount. An invalid slot returns the text unchanged.
std::string KaiwaBoxPop::questOkikaeFunc(const std::string& text) {
    StatusManager& sm = Main::root().pro->statusManager;
    Tables& t = tables();
    if (orderNo < 1 || static_cast<std::size_t>(orderNo) >= sm.orderQuestVec.size()) return text;
    const std::vector<int>& slot = sm.orderQuestVec[orderNo];
    const int questNo = slot[1];
    const int fishNo = slot[2];
    const int num = slot[4];
    std::string out = text;
    if (text.find("sakana") != std::string::npos)
        out = replaceFirst(out, "sakana", t.getFishDataName(fishNo));
    if (text.find("item") != std::string::npos) out = replaceFirst(out, "item", questGoodsName());
    if (text.find("num") != std::string::npos) out = replaceFirst(out, "num", std::to_string(num));
    if (text.find("before") != std::string::npos) {
        const auto [kind, item] = sm.getQuestWatasumono(questNo);
        // A positive fish number means the quest wants fish, so those in the tank are counted;
        // otherwise the count is of the quest's item.
        const int before = fishNo > 0 ? sm.cntIkesuFishNum(fishNo) : sm.getItemNum(kind, item);
        out = replaceFirst(out, "before", std::to_string(before));
        // Shows the stock before and after handing over: with 10 held and 3 asked for, the text
        // reads 10 and 7. "after" is filled in only when the text also contains "before".
        out = replaceFirst(out, "after", std::to_string(before - num));
    }
    return out;
}

// Shows the current row: name, icon, then the text. The text passes through its substitutions
// first, then the marker scan that registers colours and sizes, and finally the removal of the
// markers. That order matters, because substituted text may itself carry markers.
void KaiwaBoxPop::textWriteStart() {
    StatusManager& sm = Main::root().pro->statusManager;
    Tables& t = tables();
    setAlpha(1);
    if (kaiwaBoxMC) {
        kaiwaBoxMC->dispStart();
        std::string name = getKaiwaDataNpcNameDisp(currentKaiwaNo);
        // The display name takes precedence over the plain one. If both are empty the name plate
        // is hidden.
        if (name.empty()) name = getKaiwaDataNpcName(currentKaiwaNo);
        if (kaiwaBoxMC->nameText) kaiwaBoxMC->nameText->setText(name);
        if (kaiwaBoxMC->nameMC) kaiwaBoxMC->nameMC->setVisible(!name.empty());
        const int icon = getKaiwaDataIconNo(currentKaiwaNo);
        kaiwaBoxMC->setIcon(icon);
        if (kaiwaBoxMC->nameMC) {
            // With an icon the name plate sits 20 further right than without one.
            kaiwaBoxMC->nameMC->setX(icon == 0 ? -60.05 : -40.05);
            kaiwaBoxMC->nameMC->setY(-31.05);
        }
    }
    // The name and icon above are still updated when there is no writer; only the text is left
    // out.
    if (!textWrite) return;
    textWrite->clearColor();
    textWrite->clearText();

    std::string text = getKaiwaDataHonbun(currentKaiwaNo);
    if (orderNo > 0) text = questOkikaeFunc(text);
    text = replaceFirst(text, kaigyoTag, "<br>");
    // The name stands in as one character the scans cannot read until the markers are gone.
    static constexpr const char* NAME_SLOT = "\xEE\x80\x80";  // U+E000
    const bool hasName = text.find("player") != std::string::npos;
    text = replaceFirst(text, "player", NAME_SLOT);
    if (okikaeSakanaFlg == 1 || okikaeItemFlg == 1) {
        if (okikaeSakanaFlg == 1) {
            // The substitution flags count for one row: each is cleared as it is used, so the next
            // row does not inherit it.
            okikaeSakanaFlg = 0;
            // A negative orderNo turns into a huge unsigned value and fails the size test, so it
            // gives fish number 0 rather than a read outside the vector.
            const std::size_t slotNo = static_cast<std::size_t>(orderNo);
            const int fishNo =
                slotNo >= 1 && slotNo < sm.orderQuestVec.size() ? sm.orderQuestVec[slotNo][2] : 0;
            text = replaceFirst(text, OKIKAE_TAG_SAKANA, t.getFishDataName(fishNo));
        } else {
            okikaeItemFlg = 0;
            text = replaceFirst(text, OKIKAE_TAG_ITEM, questGoodsName());
        }
    }
    if (okikaeNumFlg == 1) {
        okikaeNumFlg = 0;
        const std::size_t slotNo = static_cast<std::size_t>(orderNo);
        const int num = slotNo >= 1 && slotNo < sm.orderQuestVec.size() ? sm.orderQuestVec[slotNo][4] : 0;
        text = replaceFirst(text, OKIKAE_TAG_NUM, std::to_string(num));
    }
    if (otherReplaceFunc) {
        // The function is moved out and the member emptied before the call, so it runs for one row
        // only, and a new function set during the call is kept for a later row.
        auto f = std::move(otherReplaceFunc);
        otherReplaceFunc = nullptr;
        text = f(text);
    }

    // The three markers are scanned independently over the same characters.
    const std::string escapedName = escapePlayerName(sm.playerName);
    const int textSize = getKaiwaDataTextSize(currentKaiwaNo);
    // State of one marker kind: whether the scan is between an opening and a closing marker, the
    // word gathered so far, and how many markers have opened.
    struct Scanner {
        const char* marker;
        std::string colour;
        int size;
        bool inside = false;
        std::string word;
        int pairs = 0;
    };
    std::array<Scanner, 3> scanners{
        Scanner{sizeTag, std::string(StatusManager::COLOR_TEXT_DEF), textSize, false, {}, 0},
        Scanner{colorTag, COLOR_1, 0, false, {}, 0}, Scanner{color2Tag, COLOR_2, 0, false, {}, 0}};
    // The text is compared one code point at a time, so a marker has to be a single character to
    // be recognised.
    for (char32_t c : rt::CodePoints(text)) {
        std::string ch;
        rt::appendUtf8(ch, c);
        for (Scanner& s : scanners) {
            if (ch == s.marker) {
                if (!s.inside) {
                    s.inside = true;
                    s.word.clear();
                    // Counted at the opening marker, so one that is never closed is still removed
                    // below, though it registers no colour.
                    ++s.pairs;
                } else {
                    s.inside = false;
                    // The name goes back into the word here just as it does into the text below,
                    // so both hold the same characters.
                    textWrite->setColor(replaceFirst(s.word, NAME_SLOT, escapedName), s.colour, s.size);
                }
            } else if (s.inside) {
                s.word += ch;
            }
        }
    }
    for (const Scanner& s : scanners)
        for (int k = 0; k < 2 * s.pairs; ++k) text = eraseFirst(text, s.marker);
    // The name returns only after the markers are gone, so a character in it is never taken for
    // one.
    if (hasName) text = replaceFirst(text, NAME_SLOT, escapedName);

    // Colours are registered and markers removed by now, so the writer receives the text in its
    // final form before typing starts.
    textWrite->addText(text);
    textWrite->writeStart();
}

// Undoes startPop: the writer is stopped and released, and the tap listener is removed before the
// base class tears the box down.
void KaiwaBoxPop::_delete() {
    if (textWrite) {
        textWrite->_remove();
        textWrite.reset();
    }
    if (kaiwaPictureMC) kaiwaPictureMC->_remove();
    Main::root().myClickManager->removeEventListener(this);
    BasePop::_delete();
}

// Looks up the first row of another conversation in the same source, with the current field and
// pattern. Unlike setKaiwaData it leaves the position of the running talk alone.
int KaiwaBoxPop::getKaiwaDataNo(int id) {
    Tables& t = tables();
    switch (syutokusakiNo) {
        case KAIWA_STORY:
            return t.getKaiwaStoryDataNo(id);
        case KAIWA_QUEST:
            return t.getKaiwaQuestDataNo(id);
        case KAIWA_CHECK:
            return patternNashiFlg == 0 ? t.getKaiwaCheckDataNoFromPattern(id, fieldNo, kaiwaPatternNo)
                                        : t.getKaiwaCheckDataNo(id);
        default:
            return patternNashiFlg == 0 ? t.getKaiwaMobuDataNoFromPattern(id, fieldNo, kaiwaPatternNo)
                                        : t.getKaiwaMobuDataNo(id);
    }
}

// Turns a jump label, as found in the choice columns, into a row number within conversation id.
// Field and pattern narrow the search only for check and mob talks.
int KaiwaBoxPop::getKaiwaDataNoFromStoryNo(int id, int storyNo, int pattern) {
    Tables& t = tables();
    switch (syutokusakiNo) {
        case KAIWA_STORY:
            return t.getKaiwaStoryDataNoFromStoryNo(id, storyNo);
        case KAIWA_QUEST:
            return t.getKaiwaQuestDataNoFromStoryNo(id, storyNo);
        case KAIWA_CHECK:
            return t.getKaiwaCheckDataNoFromStoryNo(id, storyNo, fieldNo, pattern);
        default:
            return t.getKaiwaMobuDataNoFromStoryNo(id, storyNo, fieldNo, pattern);
    }
}

// One accessor per column, each reading the table of the current source.
#define KAIWA_COLUMN(Type, Name, Column)                \
    Type KaiwaBoxPop::getKaiwaData##Name(int no) {      \
        Tables& t = tables();                           \
        switch (syutokusakiNo) {                        \
            case KAIWA_STORY:                           \
                return t.getKaiwaStoryData##Column(no); \
            case KAIWA_CHECK:                           \
                return t.getKaiwaCheckData##Column(no); \
            case KAIWA_QUEST:                           \
                return t.getKaiwaQuestData##Column(no); \
            default:                                    \
                return t.getKaiwaMobuData##Column(no);  \
        }                                               \
    }

// The first line defines getKaiwaDataFieldNo, which calls getKaiwaStoryDataFieldNo,
// getKaiwaCheckDataFieldNo, getKaiwaQuestDataFieldNo or getKaiwaMobuDataFieldNo. A new column
// therefore needs a getter in all four tables, and any source other than story, check and quest
// reads the mob table.
KAIWA_COLUMN(int, FieldNo, FieldNo)
KAIWA_COLUMN(int, KaiwaId, KaiwaId)
KAIWA_COLUMN(int, PatternNo, PatternNo)
KAIWA_COLUMN(std::string, EventName, EventName)
KAIWA_COLUMN(int, IconNo, IconNo)
KAIWA_COLUMN(std::string, NpcName, NpcName)
KAIWA_COLUMN(std::string, NpcNameDisp, NpcNameDisp)
KAIWA_COLUMN(std::string, Honbun, Honbun)
KAIWA_COLUMN(std::string, ActionTag, ActionTag)
KAIWA_COLUMN(std::string, BGM, BGM)
KAIWA_COLUMN(std::string, SE, SE)
KAIWA_COLUMN(int, TextSize, TextSize)
KAIWA_COLUMN(std::string, ChoicesText1, ChoicesText1)
KAIWA_COLUMN(std::string, ChoicesText2, ChoicesText2)
KAIWA_COLUMN(int, ChoicesJump1, ChoicesJump1)
KAIWA_COLUMN(int, ChoicesJump2, ChoicesJump2)
KAIWA_COLUMN(int, StoryNo, StoryNo)
KAIWA_COLUMN(std::string, Event, Event)
KAIWA_COLUMN(std::string, FadeStartPos, FadeStartPos)
KAIWA_COLUMN(std::string, FadeCameraZurashi, FadeCameraZurashi)
#undef KAIWA_COLUMN

std::string KaiwaBoxPop::getKaiwaDataMoveInfo(int no, int k) {
    // The move columns are separate getters on Tables, so pointers to them are listed by number
    // and k picks one at run time.
    Tables& t = tables();
    using Getter = std::string (Tables::*)(int);
    // The position in the list is the column number, so entry k must be MoveInfo k; the same holds
    // for the three lists below.
    static constexpr std::array<Getter, 11> mobu{
        &Tables::getKaiwaMobuDataMoveInfo0, &Tables::getKaiwaMobuDataMoveInfo1,
        &Tables::getKaiwaMobuDataMoveInfo2, &Tables::getKaiwaMobuDataMoveInfo3,
        &Tables::getKaiwaMobuDataMoveInfo4, &Tables::getKaiwaMobuDataMoveInfo5,
        &Tables::getKaiwaMobuDataMoveInfo6, &Tables::getKaiwaMobuDataMoveInfo7,
        &Tables::getKaiwaMobuDataMoveInfo8, &Tables::getKaiwaMobuDataMoveInfo9,
        &Tables::getKaiwaMobuDataMoveInfo10};
    static constexpr std::array<Getter, 11> story{
        &Tables::getKaiwaStoryDataMoveInfo0, &Tables::getKaiwaStoryDataMoveInfo1,
        &Tables::getKaiwaStoryDataMoveInfo2, &Tables::getKaiwaStoryDataMoveInfo3,
        &Tables::getKaiwaStoryDataMoveInfo4, &Tables::getKaiwaStoryDataMoveInfo5,
        &Tables::getKaiwaStoryDataMoveInfo6, &Tables::getKaiwaStoryDataMoveInfo7,
        &Tables::getKaiwaStoryDataMoveInfo8, &Tables::getKaiwaStoryDataMoveInfo9,
        &Tables::getKaiwaStoryDataMoveInfo10};
    static constexpr std::array<Getter, 11> check{
        &Tables::getKaiwaCheckDataMoveInfo0, &Tables::getKaiwaCheckDataMoveInfo1,
        &Tables::getKaiwaCheckDataMoveInfo2, &Tables::getKaiwaCheckDataMoveInfo3,
        &Tables::getKaiwaCheckDataMoveInfo4, &Tables::getKaiwaCheckDataMoveInfo5,
        &Tables::getKaiwaCheckDataMoveInfo6, &Tables::getKaiwaCheckDataMoveInfo7,
        &Tables::getKaiwaCheckDataMoveInfo8, &Tables::getKaiwaCheckDataMoveInfo9,
        &Tables::getKaiwaCheckDataMoveInfo10};
    static constexpr std::array<Getter, 11> quest{
        &Tables::getKaiwaQuestDataMoveInfo0, &Tables::getKaiwaQuestDataMoveInfo1,
        &Tables::getKaiwaQuestDataMoveInfo2, &Tables::getKaiwaQuestDataMoveInfo3,
        &Tables::getKaiwaQuestDataMoveInfo4, &Tables::getKaiwaQuestDataMoveInfo5,
        &Tables::getKaiwaQuestDataMoveInfo6, &Tables::getKaiwaQuestDataMoveInfo7,
        &Tables::getKaiwaQuestDataMoveInfo8, &Tables::getKaiwaQuestDataMoveInfo9,
        &Tables::getKaiwaQuestDataMoveInfo10};
    // Outside 0 to 10 the result is an empty string, the same as a column with nothing in it, and
    // the lists are not touched.
    if (k < 0 || k > 10) return {};
    const auto& g = syutokusakiNo == KAIWA_STORY   ? story
                    : syutokusakiNo == KAIWA_CHECK ? check
                    : syutokusakiNo == KAIWA_QUEST ? quest
                                                   : mobu;
    // g holds member pointers, so the chosen getter is called on the table object t with the row
    // number.
    return (t.*g[static_cast<std::size_t>(k)])(no);
}
