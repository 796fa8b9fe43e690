// The conversation box's camera tags, its one field tween (which also carries the glide to the
// lair and the rod scenes) and the figures' fades in and out, with the waits they enter.
#include <cstdlib>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "corvane/core/Log.h"
#include "engine/text/Utf16.h"
#include "lib/EasingAnimHelper.h"
#include "mc/KaiwaBoxMC.h"

namespace {

constexpr const char* NAME = "KaiwaBoxPop";
// Opacity change per frame, so a full fade takes about twenty frames.
constexpr double FIGURE_FADE_STEP = 0.05;

}  // namespace

// The four camera tags share moveCameraSyori, which tells them apart by the tag's text, and the
// two fades share charaFadeSyori. The state named with each tag is the wait that
// stepCameraTagsWait steps.
void KaiwaBoxPop::listCameraTags(std::vector<KaiwaTag>& out) {
    using Box = KaiwaBoxPop;
    out.push_back(
        {"move_camera_first", [](Box& b, const std::string& t) { b.moveCameraSyori(t); }, STAT_MOVE_CAMERA});
    out.push_back(
        {"move_camera", [](Box& b, const std::string& t) { b.moveCameraSyori(t); }, STAT_MOVE_CAMERA});
    out.push_back({"move_camera_back", [](Box& b, const std::string& t) { b.moveCameraSyori(t); },
                   STAT_MOVE_CAMERA_BACK});
    out.push_back({"move_camera_reset", [](Box& b, const std::string& t) { b.moveCameraSyori(t); },
                   STAT_MOVE_CAMERA_RESET});
    out.push_back({"chara_disp_fade", [](Box& b, const std::string&) { b.charaFadeSyori(true); },
                   STAT_CHARA_FADE_DISP});
    out.push_back({"chara_hide_fade", [](Box& b, const std::string&) { b.charaFadeSyori(false); },
                   STAT_CHARA_FADE_HIDE});
}

// Without a scene or a field the answer is (0, 0), so callers need no check of their own.
rt::Point KaiwaBoxPop::fieldPosition() const {
    auto field = mainScene ? mainScene->kaiwaFieldMC() : nullptr;
    return field ? rt::Point{field->x(), field->y()} : rt::Point{};
}

// Only sets the tween up. It moves when stepCameraTagsWait calls the helper's play_loop in each
// frame, so the caller must also put storyStat into a wait that does this.
void KaiwaBoxPop::fieldTweenStart(const rt::Point& from, const rt::Point& to, int frames, int kind) {
    moveStat = 0;
    auto field = mainScene ? mainScene->kaiwaFieldMC() : nullptr;
    if (!field) {
        // No field to move: the move has nothing to wait for.
        corvane::Log::logWarning(NAME,
                                 "camera @ row " + std::to_string(currentKaiwaNo) + ": no field to move");
        // Reports the move as ended, since no tween will run to do so; the wait would otherwise
        // never finish.
        moveStat = 1;
        return;
    }
    // One helper is made on first use and kept for all later moves, so this setting is needed only
    // once.
    if (!fieldEasingHelper) {
        fieldEasingHelper = std::make_unique<EasingAnimHelper>();
        fieldEasingHelper->changeAngleHantei(-1);  // the field is never mirrored
    }
    fieldEasingHelper->resetAnim();
    // The box owns the tween, so its end step cannot outlive the box.
    auto end = [this] { moveCameraEndFunction(); };
    switch (kind) {
        case EasingAnimHelper::EASE_IN_OUT_SINE:
            fieldEasingHelper->setEaseInOutSine(field, frames, from, to, end);
            break;
        // Any kind other than the in-out sine runs as an out sine.
        default:
            fieldEasingHelper->setEaseOutSine(field, frames, from, to, end);
    }
}

void KaiwaBoxPop::moveCameraSyori(const std::string& tag) {
    const std::string arg = getKaiwaDataEvent(currentKaiwaNo);
    // "x@y:frames": the field point brought to the screen point (320, 530), in that many frames.
    auto aimed = [&arg](int& frames) {
        // "1000@200:24" puts the field at (320 - 1000, 530 - 200) = (-680, 330) in 24 frames. The
        // number after '@' ends by itself at the colon. A missing '@' gives y 0, a missing colon 0
        // frames.
        const std::size_t at = arg.find('@'), colon = arg.find(':');
        const double x = std::atof(arg.substr(0, at).c_str());
        const double y = at == std::string::npos ? 0 : std::atof(arg.substr(at + 1).c_str());
        frames = colon == std::string::npos ? 0 : std::atoi(arg.substr(colon + 1).c_str());
        return rt::Point{CENTER_X - x, CENTER_Y - y};
    };
    setAlpha(0);
    if (kaiwaBoxMC) kaiwaBoxMC->dispStop();
    moveStat = 0;
    rt::Point from = fieldPosition(), to;
    int frames = 0;
    if (tag == "move_camera_first" || tag == "move_camera") {
        storyStat = STAT_MOVE_CAMERA;
        // Only this tag records the way back. Plain "move_camera" rows after it leave the point
        // alone, so "move_camera_back" returns past all of them to where the first move began.
        if (tag == "move_camera_first") moveCameraBackPoint = from;
        to = aimed(frames);
        moveCameraPoint = to;
        moveCameraSpeedTime = frames;
    } else if (tag == "move_camera_back") {
        storyStat = STAT_MOVE_CAMERA_BACK;
        // The return starts from the last recorded target, not from the field's measured position,
        // so it relies on an aimed move or a reset having run before it.
        from = moveCameraPoint;
        to = moveCameraBackPoint;
        // An empty or zero cell keeps the duration of the previous move; a positive number
        // replaces it.
        const double given = std::atof(arg.c_str());
        if (given > 0) moveCameraSpeedTime = static_cast<int>(given);
        frames = moveCameraSpeedTime;
    } else {
        storyStat = STAT_MOVE_CAMERA_RESET;
        // Centres the diver: at (500, 900) the field goes to (-180, -370). If the diver is gone,
        // the target is the present position and the field stays put.
        auto p = player.lock();
        to = p ? rt::Point{CENTER_X - p->x(), CENTER_Y - p->y()} : from;
        frames = arg.empty() ? MOVE_CAMERA_RESET_FRAMES : std::atoi(arg.c_str());
        moveCameraPoint = to;
        moveCameraSpeedTime = frames;
    }
    fieldTweenStart(from, to, frames, EasingAnimHelper::EASE_OUT_SINE);
    if (tag == "move_camera_first") {
        checkSE();
        checkBGM();
    }
}

void KaiwaBoxPop::charaFadeSyori(bool disp) {
    // The list is kept as text because the wait looks the figures up again in each frame.
    charaFadeTaisyou = rt::split(getKaiwaDataEvent(currentKaiwaNo), ",");
    const std::vector<int> listed = listedNumbers();
    fadeCharaDaihyouMC.reset();
    for (int n : listed) {
        auto figure = figureOf(n);
        if (!figure) continue;
        if (mainScene) mainScene->kaiwaFigureOp(figure, KaiwaFigureOp::nonDispFalse);
        figure->setAlpha(disp ? 0 : 1);
        // The first figure found stands for all. They start at the same opacity and change by the
        // same step, so its end is theirs.
        if (fadeCharaDaihyouMC.expired()) fadeCharaDaihyouMC = figure;
    }
    checkSE();
    checkBGM();
    // With no figure to fade there is nothing to wait for; the row's sound and music have already
    // been started.
    if (fadeCharaDaihyouMC.expired()) {
        charaFadeTaisyou.clear();
        nextText();
        return;
    }
    storyStat = disp ? STAT_CHARA_FADE_DISP : STAT_CHARA_FADE_HIDE;
}

bool KaiwaBoxPop::stepCameraTagsWait() {
    switch (storyStat) {
        case STAT_MOVE_CAMERA:
        case STAT_MOVE_CAMERA_BACK:
            if (moveStat == 1) {
                // Cleared before resume, because the next row may start a camera move of its own
                // and set moveStat again.
                moveStat = 0;
                resume();
            } else if (fieldEasingHelper) {
                fieldEasingHelper->play_loop();
            }
            return true;
        case STAT_MOVE_CAMERA_RESET:
            // The reset runs in three stages: 0 plays the tween, 1 settles the field and the diver
            // in one frame, and 2 counts three more frames before the conversation goes on.
            if (moveStat == 0) {
                if (fieldEasingHelper) fieldEasingHelper->play_loop();
            } else if (moveStat == 1) {
                // On the target exactly; the diver's default point follows, three frames to go.
                moveStat = 2;
                if (auto field = mainScene ? mainScene->kaiwaFieldMC() : nullptr) {
                    field->setX(moveCameraPoint.x);
                    field->setY(moveCameraPoint.y);
                }
                if (mainScene) mainScene->kaiwaStaging(KaiwaStaging::playerDefPos);
                delayCnt = 0;
            } else if (++delayCnt >= 3) {
                moveStat = 0;
                delayCnt = 0;
                resume();
            }
            return true;
        case STAT_CHARA_FADE_DISP:
        case STAT_CHARA_FADE_HIDE: {
            const bool disp = storyStat == STAT_CHARA_FADE_DISP;
            std::vector<std::shared_ptr<rt::DisplayObject>> figures;
            // Figures are looked up afresh and held only for this frame, so one that leaves the
            // scene during the fade just drops out.
            for (int n : listedNumbersOf(charaFadeTaisyou))
                if (auto f = figureOf(n)) figures.push_back(f);
            for (const auto& f : figures)
                f->setAlpha(f->alpha() + (disp ? FIGURE_FADE_STEP : -FIGURE_FADE_STEP));
            // If the leading figure is gone, the fade ends at once instead of waiting for an
            // opacity that can no longer be read.
            auto lead = fadeCharaDaihyouMC.lock();
            if (lead && (disp ? lead->alpha() < 1 : lead->alpha() > 0)) return true;
            for (const auto& f : figures) {
                // Opacity goes back to full after a hide too: from then on nonDispTrue marks the
                // figure as hidden, and the next fade takes that back with nonDispFalse.
                f->setAlpha(1);
                if (!disp && mainScene) mainScene->kaiwaFigureOp(f, KaiwaFigureOp::nonDispTrue);
            }
            // The list and the lead are cleared before resume, since the next row may begin
            // another fade and its new list would be wiped.
            charaFadeTaisyou.clear();
            fadeCharaDaihyouMC.reset();
            resume();
            return true;
        }
        default:
            return false;
    }
}
