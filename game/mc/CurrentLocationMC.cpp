#include "mc/CurrentLocationMC.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "field/FIELD_BASE.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(CurrentLocationMC, "CurrentLocationMC");

namespace {
rt::TextField* textChild(rt::DisplayObjectContainer& clip, const char* name) {
    auto* t = dynamic_cast<rt::TextField*>(clip.getChildByName(name));
    if (!t) throw std::logic_error(std::string("CurrentLocationMC: the drawing has no text ") + name);
    return t;
}
}  // namespace

CurrentLocationMC::CurrentLocationMC() : rt::MovieClip("CurrentLocationMC") {
    kaisouText_ = textChild(*this, "kaisouText");
    locationText_ = textChild(*this, "locationText");
    setMouseEnabled(false);
    setMouseChildren(false);
    setAlpha(0);
    setVisible(false);
}

void CurrentLocationMC::setMainScene(CurrentLocationScene& scene) {
    mainScene = &scene;
}

void CurrentLocationMC::setField(const std::shared_ptr<FIELD_BASE>& field) {
    fieldMC = field;
}

std::string CurrentLocationMC::kaisouLine(int kaisouNo, bool placeBanner) {
    if (placeBanner && kaisouNo == KAISOU_LABO) return "- 海底?層 -";
    return "- 海底" + std::to_string(kaisouNo) + "層 -";
}

void CurrentLocationMC::showFromZero() {
    delayCnt = 0;
    setAlpha(0);
    setVisible(true);
}

void CurrentLocationMC::setDispStart(int kaisouNo, int fieldNo, int fieldAreaNo, int noneAreaFlg, int suguFlg,
                                     int createEnemyFlg) {
    const Announced shown = announcePlace(fieldNo, fieldAreaNo, noneAreaFlg, createEnemyFlg);
    // The conversation banner keeps the clip while it runs: a place banner started then never
    // shows (the place changes all the same), or it would restart that banner's fade and counter
    // and write over its words.
    if (kaiwaChuStat == -1) {
        stat = suguFlg == 1 ? 1 : 0;
        showFromZero();
        kaisouText_->setText(kaisouLine(kaisouNo, true));
        if (shown.name) locationText_->setText(*shown.name);
        if (shown.hidden) resetDisp();
    }
    // Whatever the banner announced, the minimap's label follows the place.
    if (mainScene) mainScene->setAreaName();
}

CurrentLocationMC::Announced CurrentLocationMC::announcePlace(int fieldNo, int fieldAreaNo, int noneAreaFlg,
                                                              int createEnemyFlg) {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    Tables& tables = pro.dataTables;
    StatusManager& sm = pro.statusManager;
    Announced shown;

    if (noneAreaFlg == 0) {
        // A field row without an area number names no area: the name, the area and the music stay.
        if (fieldAreaNo == 0) return shown;
        // An area number without a row takes the first area's row.
        const int row = tables.getFieldAreaDataAreaNoMatchIndex(fieldAreaNo);
        if (fieldAreaNo > 0) {
            if (createEnemyFlg == 1)
                if (auto field = fieldMC.lock()) field->createEnemy(fieldAreaNo);
            if (tables.getFieldAreaDataWarpNo(row) > 0 && fieldAreaNo != AREA_NO_NOT_START)
                sm.nextStartPos(fieldNo, fieldAreaNo);
            shown.name = tables.getFieldAreaDataName(row);
        }
        pro.currentAreaNo = tables.getFieldAreaDataAreaNo(row);
        if (row >= 0 && static_cast<std::size_t>(row) < sm.areaToutatsuVec.size() &&
            sm.areaToutatsuVec[static_cast<std::size_t>(row)] == 0) {
            sm.setAreaToutatsuVec(row);
            sm.setFishEnabled(pro.currentAreaNo);
            sm.addZissekiCnt(ZISSEKI_AREA, 1);
            // Warp number 0 is an area without a warp point: nothing to unlock.
            if (const int warp = tables.getFieldAreaDataWarpNo(row); warp > 0) sm.setWarpKaihouVec(warp);
        }
        std::string music = tables.getFieldAreaDataBGM(row);
        if (fieldAreaNo == AREA_NO_UOGAMI) {
            const int first = sm.getCurrentEventHassei();
            if (first != StatusManager::BLANK_NO && tables.getEventDataKey(first) == EVENT_KEY_UOGAMI_YAMI)
                music = "BGM_title";
        }
        if (music != pro.currentBGMName) {
            pro.currentBGMName = music;
            root.soundMaster->playFadeBGM(music);
        }
    } else {
        const int row = tables.getFieldAreaDataFieldNoMatchIndex(fieldNo);
        // A field without a row of its own has no name and no music to show.
        if (row == StatusManager::BLANK_NO) return shown;
        shown.name = tables.getFieldAreaDataName(row);
        const std::string music = tables.getFieldAreaDataBGM(row);
        if (music != pro.currentBGMName) root.soundMaster->playFadeBGM(music);
        shown.hidden = tables.getFieldAreaDataNonDispLocation(row) != 0;
    }
    return shown;
}

void CurrentLocationMC::setDispStartKaiwaChu(int kaisouNo, int fieldNo, int fieldAreaNo) {
    Tables& tables = Main::root().pro->dataTables;
    // The conversation banner takes the clip: a place banner under way ends, or its steps would
    // move this one's fade and count its hold with it.
    stat = -1;
    kaiwaChuStat = 1;
    nextKaiwaFlg = 0;
    showFromZero();
    kaisouText_->setText(kaisouLine(kaisouNo, false));
    if (fieldAreaNo > 0) {
        locationText_->setText(
            tables.getFieldAreaDataName(tables.getFieldAreaDataAreaNoMatchIndex(fieldAreaNo)));
    } else {
        const int row = tables.getFieldAreaDataFieldNoMatchIndex(fieldNo);
        locationText_->setText(row == StatusManager::BLANK_NO ? "" : tables.getFieldAreaDataName(row));
    }
    if (mainScene) mainScene->setAreaName();
}

void CurrentLocationMC::resetDisp() {
    stat = -1;
    // A running conversation banner holds the clip and goes on as it is.
    if (kaiwaChuStat != -1) return;
    setAlpha(0);
    setVisible(false);
}

void CurrentLocationMC::play_loop() {
    const int fps = Main::root().fps;
    stepPlace(fps);
    stepKaiwa(fps);
}

void CurrentLocationMC::fadeIn(int& state) {
    setAlpha(alpha() + ALPHA_STEP);
    if (alpha() >= 1) {
        setAlpha(1);
        state = 2;
    }
}

void CurrentLocationMC::stepPlace(int fps) {
    switch (stat) {
        case 0:
            if (++delayCnt >= fps) {
                stat = 1;
                delayCnt = 0;
            }
            break;
        case 1:
            fadeIn(stat);
            break;
        case 2:
            if (++delayCnt >= fps * 2) {
                stat = 3;
                delayCnt = 0;
            }
            break;
        case 3:
            setAlpha(alpha() - ALPHA_STEP);
            if (alpha() <= 0) {
                stat = -1;
                setAlpha(0);
                setVisible(false);
            }
            break;
        default:
            break;
    }
}

void CurrentLocationMC::stepKaiwa(int fps) {
    switch (kaiwaChuStat) {
        case 1:
            fadeIn(kaiwaChuStat);
            break;
        case 2:
            if (++delayCnt >= fps * 2) {
                kaiwaChuStat = 3;
                delayCnt = 0;
            }
            break;
        case 3:
            setAlpha(alpha() - ALPHA_STEP);
            if (alpha() <= 0.5) {
                kaiwaChuStat = 4;
                nextKaiwaFlg = 1;
            }
            break;
        case 4:
            setAlpha(alpha() - ALPHA_STEP);
            if (alpha() <= 0) {
                kaiwaChuStat = -1;
                setAlpha(0);
                setVisible(false);
            }
            break;
        default:
            break;
    }
}
