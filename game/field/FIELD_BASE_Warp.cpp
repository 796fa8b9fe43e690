// Placement, in-field warps and scripted glides, the diver's facing and visibility, the encounter
// mark and the battle and walking looks of FIELD_BASE.
#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/EnemyMC.h"

namespace {
using SM = StatusManager;
constexpr int WARP_GLIDE_FRAMES = 24;
}  // namespace

// The entries of nextMovePosVec go in pairs: 0 and 1 place the field, 2 and 3 the diver, 4 and 5
// the default position. The companion is put 100 above the diver, and without a diver it is not
// moved at all.
void FIELD_BASE::setWarpPos() {
    const auto& p = pro.nextMovePosVec;
    setX(p[0]);
    setY(p[1]);
    if (playerMC) {
        playerMC->setX(p[2]);
        playerMC->setY(p[3]);
        if (friendMC) {
            friendMC->setX(playerMC->x());
            friendMC->setY(playerMC->y() - 100);
        }
    }
    PLAYER_DEF_X = p[4];
    PLAYER_DEF_Y = p[5];
}

// Rounding up counts background-sized cells from 1: an x of 1.5 widths gives 2, exactly one width
// still gives 1, and 0 gives 0.
void FIELD_BASE::dispControlFirst() {
    if (!playerMC) return;
    lastMoveX = static_cast<int>(std::ceil(playerMC->x() / SM::HAIKEI_WIDTH));
    lastMoveY = static_cast<int>(std::ceil(playerMC->y() / SM::HAIKEI_HEIGHT));
}

void FIELD_BASE::setWarpPosSitei(double fieldX, double fieldY, double playerX, double playerY, double defX,
                                 double defY, double friendX, double friendY) {
    moveFieldMoment(fieldX, fieldY, playerX, playerY, defX, defY);
    if (friendMC) {
        friendMC->setX(friendX);
        friendMC->setY(friendY);
    }
}

// Moves at once, without a tween. The companion stays where it was, so setWarpPosSitei adds its
// position afterwards; the default position is written even when there is no diver.
void FIELD_BASE::moveFieldMoment(double fieldX, double fieldY, double playerX, double playerY, double defX,
                                 double defY) {
    setX(fieldX);
    setY(fieldY);
    if (playerMC) {
        playerMC->setX(playerX);
        playerMC->setY(playerY);
    }
    PLAYER_DEF_X = defX;
    PLAYER_DEF_Y = defY;
}

// Starts the warp that stepWarp carries on through warpMoveFlg: 1 fades the figures out, 2 glides
// the field, 3 fades them in, 0 is idle. Only the field's end point is taken from p here; the
// diver's comes later from pro.nextMovePosVec, which must hold this destination by then.
void FIELD_BASE::setWarpMoveSyori(const Position& p) {
    main.soundMaster->playSE("SE_BUTTON");
    pro.moveSelectField(fieldNo, p);
    if (mainScene) mainScene->setHeaderFooterVisible(false);
    warpMoveFlg = 1;
    warpMoveFieldStartPoint = {x(), y()};
    warpMoveFieldEndPoint = {p[0], p[1]};
    if (mainScene) {
        mainScene->tapEnabledFlg() = 1;
        if (mainScene->padMoveFlg() != 0) {
            mainScene->padMoveFlg() = 0;
            moveStopPlayer();
        }
    }
}

// The flag moves on before the early return, so the fade-in still follows when a conversation is
// open; the diver then keeps its place in the field.
void FIELD_BASE::warpMoveEndCallback() {
    warpMoveFlg = 3;
    if (kaiwaOpen() || !playerMC) return;
    const auto& p = pro.nextMovePosVec;
    playerMC->setX(p[2]);
    playerMC->setY(p[3]);
    if (friendMC) {
        friendMC->setX(playerMC->x());
        friendMC->setY(playerMC->y());
    }
}

void FIELD_BASE::stepWarp() {
    if (!playerMC) return;
    auto fade = [this](double by) {
        playerMC->setAlpha(playerMC->alpha() + by);
        if (friendMC) friendMC->setAlpha(friendMC->alpha() + by);
    };
    auto alphas = [this](double a) {
        playerMC->setAlpha(a);
        if (friendMC) friendMC->setAlpha(a);
    };
    if (warpMoveFlg == 1) {
        fade(-0.2);
        // Steps of 0.2 have no exact binary form, so the sum may not land on 0; the alpha is set
        // exactly once it gets there or below.
        if (playerMC->alpha() <= 0) {
            alphas(0);
            warpMoveFlg = 2;
            warpEasingHelper.resetAnim();
            // The tween is a member of this field and dies with it, so the handler may hold it.
            warpEasingHelper.setEaseInOutSine(sharedSelf(), WARP_GLIDE_FRAMES, warpMoveFieldStartPoint,
                                              warpMoveFieldEndPoint, [this] { warpMoveEndCallback(); });
        }
    } else if (warpMoveFlg == 2) {
        moveChufieldOldPoint = {x(), y()};
        warpEasingHelper.play_loop();
        moveChufieldPoint = {x(), y()};
        // The tween's last step may have run warpMoveEndCallback, which sets 3 and places the
        // diver, so the flag is read again to keep that place. Otherwise the diver moves against
        // the field: a field going from -100 to -110 adds 10 to the diver's x, which holds its
        // spot on screen.
        if (warpMoveFlg == 2 && !kaiwaOpen()) {
            playerMC->setX(playerMC->x() - (moveChufieldPoint.x - moveChufieldOldPoint.x));
            playerMC->setY(playerMC->y() - (moveChufieldPoint.y - moveChufieldOldPoint.y));
        }
    } else if (warpMoveFlg == 3) {
        fade(0.2);
        if (playerMC->alpha() >= 1) {
            warpMoveFlg = 0;
            warpDelayCnt = 0;
            alphas(1);
            const bool talk = kaiwaOpen();
            // With a conversation open the field stays where the glide left it, the default
            // position is kept and the header and footer stay hidden; tapEnabledFlg goes back to 0
            // either way.
            if (!talk) {
                const auto& p = pro.nextMovePosVec;
                setX(p[0]);
                setY(p[1]);
                PLAYER_DEF_X = p[4];
                PLAYER_DEF_Y = p[5];
            }
            playerMC->setVisible(true);
            if (friendMC && companionTravels()) friendMC->setVisible(true);
            if (mainScene) {
                if (!talk) mainScene->setHeaderFooterVisible(true);
                mainScene->tapEnabledFlg() = 0;
            }
        }
    }
}

// Glides without fades or sound. It shares warpEasingHelper with the warp, so the two must not
// overlap.
void FIELD_BASE::setNormalMoveSyori(const Position& p, int frames) {
    pro.moveSelectField(fieldNo, p);
    normalMoveFlg = 1;
    normalMoveFieldStartPoint = {x(), y()};
    normalMoveFieldEndPoint = {p[0], p[1]};
    warpEasingHelper.resetAnim();
    warpEasingHelper.setEaseInOutSine(sharedSelf(), frames, normalMoveFieldStartPoint,
                                      normalMoveFieldEndPoint, [this] { normalMoveEndCallback(); });
}

void FIELD_BASE::normalMoveEndCallback() {
    normalMoveFlg = 0;
    if (!playerMC) return;
    const auto& p = pro.nextMovePosVec;
    playerMC->setX(p[2]);
    playerMC->setY(p[3]);
    if (friendMC) {
        friendMC->setX(playerMC->x());
        friendMC->setY(playerMC->y());
    }
}

void FIELD_BASE::stepGlide() {
    if (normalMoveFlg != 1 || !playerMC) return;
    const rt::Point before{x(), y()};
    warpEasingHelper.play_loop();
    // On the last frame the end handler has placed the figures already; the shift still follows.
    playerMC->setX(playerMC->x() - (x() - before.x));
    playerMC->setY(playerMC->y() - (y() - before.y));
    // The default position follows the diver at each step, where a warp takes it from entries 4
    // and 5.
    PLAYER_DEF_X = playerMC->x();
    PLAYER_DEF_Y = playerMC->y();
}

void FIELD_BASE::changePlayerMuki(const rt::DisplayObject& target) {
    if (!playerMC) return;
    faceDiver(playerMC->x() - target.x(), playerMC->y() - target.y());
}

// Cutting the differences to whole numbers widens the dead zone a little: a dx of 30.7 becomes 30
// and does not turn the diver left, whereas in changePlayerMuki it does.
void FIELD_BASE::changePlayerMukiToObject(const rt::DisplayObject& object) {
    if (!playerMC) return;
    faceDiver(std::trunc(playerMC->x() - object.x()), std::trunc(playerMC->y() - object.y()));
}

// The differences are diver minus target, so a positive dx means the target is to the left.
// Sideways wins over up and down: dx 31 with dy 200 turns left. Within 30 across and 20 down,
// limits included, the facing is kept.
void FIELD_BASE::faceDiver(double dx, double dy) {
    if (!player) return;
    if (dx > 30)
        player->changeVectorLeft();
    else if (dx < -30)
        player->changeVectorRight();
    else if (dy > 20)
        player->changeVectorUe();
    else if (dy < -20)
        player->changeVectorTaiki();
}

void FIELD_BASE::dispPlayer(bool shown) {
    if (playerMC) playerMC->setVisible(shown);
    if (friendMC) friendMC->setVisible(shown && companionTravels());
}

void FIELD_BASE::createEncountMark() {
    static constexpr const char* MARK = "mc.EncountMarkMC";
    auto& lib = rt::Library::current();
    // Either a library symbol or a registered class will do; with neither, the mark is skipped but
    // the sound still plays.
    if (!lib.hasSymbol(MARK) && !rt::ClassRegistry::instance().find(MARK)) {
        rt::Log::warning("FIELD_BASE: the library has no \"mc.EncountMarkMC\"");
    } else if (playerMC) {
        auto mark = lib.create(MARK);
        mark->setX(playerMC->x() - 20);
        mark->setY(playerMC->y() - 180);
        encountMarkMC = addChild(mark);
    }
    main.soundMaster->playSE("SE_encount");
}

void FIELD_BASE::dispBattleMode() {
    if (playerMC) playerMC->setVisible(false);
    if (friendMC) friendMC->setVisible(false);
    for (const auto& e : enemyVec) {
        if (!e) continue;
        e->setVisible(false);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(e.get())) clip->stop();
    }
    // Slot 0 is passed over, here and in endBattleMode; an empty list ends the loop at once.
    for (std::size_t i = 1; i < characterVec.size(); ++i)
        if (characterVec[i]) characterVec[i]->setVisible(false);
    if (encountMarkMC) {
        if (auto* c = encountMarkMC->asContainer()) c->removeChildren();
        // Forgotten marks would pile up in the field, one per battle.
        removeChild(encountMarkMC);
        encountMarkMC = nullptr;
    }
}

void FIELD_BASE::endBattleMode() {
    Tables& tables = pro.dataTables;
    std::string music = pro.currentBGMName;
    // Fields with these tags take their music from their area row; without a row, or with another
    // tag, currentBGMName plays again.
    if (fieldTag.find("MIDBOSS") != std::string::npos || fieldTag.find("HASIGO") != std::string::npos) {
        const int row = tables.getFieldAreaDataFieldNoMatchIndex(fieldNo);
        if (row != SM::BLANK_NO) music = tables.getFieldAreaDataBGM(row);
    }
    main.soundMaster->playBGM(music);
    dispPlayer(true);
    for (const auto& e : enemyVec) {
        if (!e) continue;
        e->setVisible(true);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(e.get())) clip->play();
    }
    for (std::size_t i = 1; i < characterVec.size(); ++i) {
        const auto& c = characterVec[i];
        if (!c) continue;
        // Characters the story has hidden must not come back after a battle; one that is no
        // StoryHidden is shown.
        const auto* h = dynamic_cast<const StoryHidden*>(c.get());
        c->setVisible(!(h && h->storyHidden()));
    }
    dispControl();
}

// Sets matching fish up again with the numbers they already hold; null slots and other kinds of
// enemy fail the cast.
void FIELD_BASE::changeEnemyDisp(int fishNo) {
    for (const auto& e : enemyVec)
        if (auto* fish = dynamic_cast<EnemyMC*>(e.get()); fish && fish->enemyNo == fishNo)
            fish->setElement(fishNo, fish->syozokuEnemyPointNo);
}
