/*
 * Runs the ending from play_loop, which advances animStat step by step; the progress lies in
 * delayCnt, endRollCnt and the alpha values of the clips themselves. The constructor looks up the
 * clips, hides those that come later and fills in the texts. During the credits endRollAnimHelper
 * moves the roll and, at its end, calls endEndRollFunction, which moves the state on to the
 * closing words. Both buttons are registered at construction but take no taps until the last fade
 * is whole. Closing starts in onCloseSyori and is completed by fadeOutEnd.
 */
#include "Pop/EndingPop.h"

#include "Main.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "lib/FrameFade.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Utility.h"
#include "mc/SlideShowMC.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(EndingPop, "EndingPop");

// A negative count, as when the device clock was set back, becomes question marks; a count of 0 is
// still printed as "0".
std::string EndingPop::elapsedDaysText(int64_t startMs, int64_t nowMs) {
    const int64_t days = Utility::getElapsedDay(startMs, nowMs);
    return days < 0 ? "?????" : std::to_string(days);
}

EndingPop::EndingPop() : BasePop("EndingPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    shareBtn = mcChild<rt::DisplayObjectContainer>("shareBtn");
    endHonbunText = mcChild<rt::TextField>("endHonbunText");
    endHonbun2Text = mcChild<rt::TextField>("endHonbun2Text");
    dateText = mcChild<rt::TextField>("dateText");
    titleLogoMC = _mc->childByName("titleLogoMC");
    endRollMC = mcChild<rt::MovieClip>("endRollMC");
    slideShowMC = mcChild<SlideShowMC>("slideShowMC");
    whiteFadeMC = _mc->childByName("whiteFadeMC");

    // These clips are only looked at, so neither they nor their children take taps. whiteFadeMC
    // matters here because it stays visible at alpha 0 after its fade. The cast skips null
    // pointers and plain display objects, which are not containers.
    for (rt::DisplayObject* quiet :
         {whiteFadeMC.get(), titleLogoMC.get(), static_cast<rt::DisplayObject*>(slideShowMC.get()),
          static_cast<rt::DisplayObject*>(endRollMC.get())})
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(quiet)) {
            c->setMouseEnabled(false);
            c->setMouseChildren(false);
        }
    // Each of these is shown again by the state that needs it. whiteFadeMC is not in the list
    // because it has to cover the scene from the first frame.
    for (rt::DisplayObject* hidden :
         {static_cast<rt::DisplayObject*>(closeBtn.get()), static_cast<rt::DisplayObject*>(shareBtn.get()),
          titleLogoMC.get(), static_cast<rt::DisplayObject*>(slideShowMC.get()),
          static_cast<rt::DisplayObject*>(endRollMC.get()),
          static_cast<rt::DisplayObject*>(endHonbunText.get()),
          static_cast<rt::DisplayObject*>(endHonbun2Text.get()),
          static_cast<rt::DisplayObject*>(dateText.get())})
        if (hidden) hidden->setVisible(false);

    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    if (endRollMC)
        if (auto in = std::dynamic_pointer_cast<rt::TextField>(endRollMC->childByName("inText"))) {
            std::string credits = in->text();
            // Only the first "player" in the credits is replaced; 6 is the length of that word.
            // This text is set as plain text, so the name goes in unescaped.
            if (auto at = credits.find("player"); at != std::string::npos)
                credits.replace(at, 6, sm.playerName);
            in->setText(credits);
        }

    rt::Runtime& rt = rt::Runtime::current();
    const int64_t start =
        rt.calendar().fromParts(sm.startDayDateYear, sm.startDayDateMonth, sm.startDayDateDate,
                                sm.startDayDateHour, sm.startDayDateMin, 0);
    // dateStr is set as HTML text for the sake of its line break, so the name is escaped first;
    // otherwise markup characters in it would be read as tags.
    dateStr = MyUtil::escapeMarkup(sm.playerName) + "がこの海に来てから<br>" +
              elapsedDaysText(start, rt.clock().unixMs()) + "日";
    if (endHonbunText) endHonbunText->setHtmlText(honbunStr);
    if (endHonbun2Text) endHonbun2Text->setHtmlText(honbun2Str);
    if (dateText) dateText->setHtmlText(dateStr);

    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("shareBtn", 0.9, BTN_SHARE);
    buttonsTakeTaps(false);
}

int EndingPop::fps() const {
    return Main::root().fps;
}

// Both flags are switched together so that the children of a button follow the button itself.
void EndingPop::buttonsTakeTaps(bool on) {
    for (auto* b : {closeBtn.get(), shareBtn.get()})
        if (b) {
            b->setMouseEnabled(on);
            b->setMouseChildren(on);
        }
}

void EndingPop::startPop() {
    BasePop::startPop();
    // The buttons wait for the whole ending even though the inner clip now takes taps.
    buttonsTakeTaps(false);
    Main& root = Main::root();
    if (root.adManager) {
        root.adManager->closeFooter();
        root.adManager->setHouchiOn(false);
    }
}

void EndingPop::play_loop() {
    // On the last frame of its own clip the dialog hides and sets stat to 0; the steps below still
    // run in this call.
    if (currentFrame() >= totalFrames()) {
        setVisible(false);
        stat = 0;
    }
    // From full opacity the cover takes about 20 frames. It runs beside animStat, so the wait in
    // ANIM_STAT_START is already counting meanwhile; fadeStep -1 keeps this block from running
    // again.
    if (fadeStep == 0 && whiteFadeMC) {
        whiteFadeMC->setAlpha(whiteFadeMC->alpha() - 0.05);
        if (whiteFadeMC->alpha() <= 0) {
            whiteFadeMC->setAlpha(0);
            fadeStep = -1;
        }
    }
    if (slideShowMC) slideShowMC->play_loop();

    // The logo fades in and out over two seconds of frames, the closing words and the buttons
    // over ALPHA_FLAME_NUM frames; each fade is whole on its last frame.
    const int logoFrames = fps() * 2;
    // The state values are not in playing order: they run 0, 1, 2, 101, 4, 7, 99. Test them for
    // equality, not with less or greater.
    switch (animStat) {
        case ANIM_STAT_START:
            ++delayCnt;
            // At 24 frames a second the limit is 36, so the music and the logo start on the 37th
            // frame.
            if (delayCnt > fps() * 1.5) {
                delayCnt = 0;
                animStat = ANIM_STAT_TITLE_DISP;
                Main::root().soundMaster->playBGM("BGM_ed");
                if (titleLogoMC) {
                    titleLogoMC->setVisible(true);
                    // FrameFade::next is given the current alpha as its starting point, so a fade
                    // in has to begin from 0.
                    titleLogoMC->setAlpha(0);
                }
            }
            break;
        case ANIM_STAT_TITLE_DISP:
            if (!titleLogoMC) {
                animStat = ANIM_STAT_TITLE_HIDE;
                break;
            }
            titleLogoMC->setAlpha(FrameFade::next(titleLogoMC->alpha(), 0, 1, logoFrames));
            if (titleLogoMC->alpha() >= 1) {
                titleLogoMC->setAlpha(1);
                animStat = ANIM_STAT_TITLE_HIDE;
            }
            break;
        case ANIM_STAT_TITLE_HIDE:
            // delayCnt was set to 0 when the logo appeared and is not counted during the fade in,
            // so the logo stays at full opacity for two seconds before it fades.
            if (delayCnt < fps() * 2) {
                ++delayCnt;
            } else if (titleLogoMC) {
                titleLogoMC->setAlpha(FrameFade::next(titleLogoMC->alpha(), 1, 0, logoFrames));
            }
            if (!titleLogoMC || titleLogoMC->alpha() <= 0) {
                if (titleLogoMC) {
                    titleLogoMC->setVisible(false);
                    titleLogoMC->setAlpha(1);
                }
                delayCnt = 0;
                animStat = ANIM_STAT_END_START;
                if (endRollMC) {
                    endRollMC->setVisible(true);
                    // The roll moves only vertically, from where it is drawn up to ENDROLL_END_Y.
                    // The callback captures this, which is why _delete removes the helper.
                    endRollAnimHelper.setEaseLine(
                        endRollMC, fps() * ENDROLL_TIME_FRAME, {endRollMC->x(), endRollMC->y()},
                        {endRollMC->x(), ENDROLL_END_Y}, [this] { endEndRollFunction(); });
                }
                if (slideShowMC) {
                    slideShowMC->setVisible(true);
                    slideShowMC->nextDisp(1);
                }
            }
            break;
        case ANIM_STAT_END_START: {
            endRollAnimHelper.play_loop();
            if (animStat != ANIM_STAT_END_START) break;  // the credits ended on this step
            ++endRollCnt;
            // Picture 1 was shown as the roll started. Pictures 2 to 6 follow every 16 seconds: at
            // 24 frames a second on counts 384, 768, 1152, 1536 and 1920. The last picture waits
            // for endEndRollFunction.
            for (int k = 1; k <= 5; ++k)
                if (endRollCnt == fps() * 16 * k && slideShowMC) slideShowMC->nextDisp(k + 1);
            break;
        }
        case ANIM_STAT_TITLE_HONBUN:
            for (auto* t : {endHonbunText.get(), endHonbun2Text.get(), dateText.get()})
                if (t) t->setAlpha(FrameFade::next(t->alpha(), 0, 1, ALPHA_FLAME_NUM));
            // dateText alone decides when this fade is over, as all three texts start from 0
            // together. Without it the step ends at once and the other texts jump to full opacity.
            if (!dateText || dateText->alpha() >= 1) {
                for (auto* t : {endHonbunText.get(), endHonbun2Text.get(), dateText.get()})
                    if (t) t->setAlpha(1);
                animStat = ANIM_STAT_TITLE_BTN_DISP;
                for (auto* b : {closeBtn.get(), shareBtn.get()})
                    if (b) {
                        b->setVisible(true);
                        b->setAlpha(0);
                    }
                buttonsTakeTaps(false);
            }
            break;
        case ANIM_STAT_TITLE_BTN_DISP:
            for (auto* b : {closeBtn.get(), shareBtn.get()})
                if (b) b->setAlpha(FrameFade::next(b->alpha(), 0, 1, ALPHA_FLAME_NUM));
            // shareBtn stands for both buttons here. Taps are allowed only after both have been
            // set to full opacity.
            if (!shareBtn || shareBtn->alpha() >= 1) {
                for (auto* b : {closeBtn.get(), shareBtn.get()})
                    if (b) b->setAlpha(1);
                buttonsTakeTaps(true);
                animStat = ANIM_STAT_TAIKI;
            }
            break;
        default:
            break;
    }
}

void EndingPop::endEndRollFunction() {
    // The callback counts only while the credits run, so a further call cannot throw a later state
    // back to the closing words.
    if (animStat != ANIM_STAT_END_START) return;
    if (endRollMC) endRollMC->setVisible(false);
    animStat = ANIM_STAT_TITLE_HONBUN;
    if (slideShowMC) slideShowMC->nextDisp(SlideShowMC::PICTURE_NUM);
    for (auto* t : {endHonbunText.get(), endHonbun2Text.get(), dateText.get()})
        if (t) {
            t->setVisible(true);
            t->setAlpha(0);
        }
}

void EndingPop::onCloseSyori() {
    // Taps stop first, so that a second tap cannot start the closing again while the music fades
    // over 1000 milliseconds.
    buttonsTakeTaps(false);
    Main::root().soundMaster->stopFadeBGM(1000);
}

void EndingPop::fadeOutEnd() {
    closePop();
}

void EndingPop::_delete() {
    // The helper goes first because it was given the credits clip and a callback into this object.
    endRollAnimHelper._remove();
    if (slideShowMC) slideShowMC->_delete();
    slideShowMC.reset();
    endRollMC.reset();
    titleLogoMC.reset();
    whiteFadeMC.reset();
    endHonbunText.reset();
    endHonbun2Text.reset();
    dateText.reset();
    closeBtn.reset();
    shareBtn.reset();
    BasePop::_delete();
}
