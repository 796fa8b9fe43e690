// The scale warp: the diver and the turtle set on the field's magic circle, a pause, "SE_warp",
// both stretch upwards and fade out, then the move to the laboratory or back to the layer it was
// entered from (or, in layer 1's story form, no move).
#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/core/Log.h"
#include "field/FieldPlace.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
// A figure counts as faded once its opacity is this low (20 steps of 0.05 leave a rounding rest).
constexpr double FADED = 1e-6;
}  // namespace

void FieldPlace::giveTapsBack() {
    if (mainScene) mainScene->tapEnabledFlg() = 0;
}

void FieldPlace::stepUrokoWarp() {
    int& flag = mainScene->urokoWarpFlg();
    const int circleNo =
        fieldNo == fieldmoves::LABORATORY ? fieldmoves::LABORATORY_GATE : fieldmoves::magicCircleOf(fieldNo);
    if (circleNo < 1 || static_cast<std::size_t>(circleNo) >= gateVec.size() || !playerMC) {
        rt::Log::warning("FieldPlace: field " + std::to_string(fieldNo) +
                         " has no magic circle; the warp stops");
        flag = 0;
        return;
    }
    const auto& circle = *gateVec[static_cast<std::size_t>(circleNo)];
    if (flag == 1) {
        flag = 2;
        friendStop(true);
        if (player) player->changeVectorTaiki();
        if (companion) companion->changeVectorTaiki();
        playerMC->setX(circle.x() + 39.25);
        playerMC->setY(circle.y() + 36.55);
        if (friendMC) {
            friendMC->setX(circle.x() - 38.4);
            friendMC->setY(circle.y() - 2.45);
        }
        urokoWarpDelayCnt = 0;
        if (fieldNo == SM::FIELD_KAITEI_04 && checkDispMC) checkDispMC->setAlpha(0);
    } else if (flag == 2) {
        if (++urokoWarpDelayCnt > main.fps * 0.5) {
            flag = 3;
            playSE("SE_warp");
        }
    } else if (flag == 3) {
        for (rt::DisplayObject* f : {playerMC, friendMC}) {
            if (!f) continue;
            f->setAlpha(f->alpha() - 0.05);
            f->setScaleY(f->scaleY() + 0.02);
            f->setScaleX(f->scaleX() - 0.02);
            f->setY(f->y() - 2);
        }
        if (playerMC->alpha() > FADED) return;
        Tables& tables = pro.dataTables;
        auto spot = [&tables](int field, int gate) {
            return fieldmoves::resolve({fieldmoves::Source::Gate, field, gate, {}}, tables);
        };
        if (fieldNo == SM::FIELD_KAITEI && eventUrokoWarpFlg == 1) {
            eventUrokoWarpFlg = 2;
            flag = 0;
        } else if (fieldNo != fieldmoves::LABORATORY) {
            pro.moveSelectField(fieldmoves::LABORATORY,
                                spot(fieldmoves::LABORATORY, fieldmoves::LABORATORY_GATE));
            pro.urokenMaeFieldNo = fieldNo;
            leaving_ = true;
            mainScene->toMainScene();
        } else {
            int back = pro.urokenMaeFieldNo;
            if (fieldmoves::magicCircleOf(back) == 0) {
                rt::Log::warning("FieldPlace: the laboratory was entered from field " + std::to_string(back) +
                                 ", which has no magic circle; the warp leads to layer 1");
                back = SM::FIELD_KAITEI;
            }
            pro.moveSelectField(back, spot(back, fieldmoves::magicCircleOf(back)));
            leaving_ = true;
            mainScene->toMainScene();
        }
    }
}
