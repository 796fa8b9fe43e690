#pragma once
// The area banner: the layer on its first line and the place on its second, fading in over the
// field, held two seconds and fading out. Starting it also makes the place the current area: an
// area of a seabed layer counts as reached on the first arrival (its fish known, the visit
// achievement counted, its warp point unlocked), may become the start place of the next launch,
// gets a fresh set of fish and switches the music. A second form runs during a conversation and
// lets it go on once the banner has faded to half. Placed children: kaisouText, locationText.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/MovieClip.h"

class FIELD_BASE;
namespace rt {
class TextField;
}

// What the banner asks of the scene that holds it: the minimap's area label, redrawn for the place
// the banner announced.
class CurrentLocationScene {
  public:
    virtual ~CurrentLocationScene() = default;
    virtual void setAreaName() = 0;
};

class CurrentLocationMC : public rt::MovieClip {
  public:
    static constexpr int AREA_NO_NOT_START = 4;
    static constexpr int AREA_NO_UOGAMI = 45;
    static constexpr int EVENT_KEY_UOGAMI_YAMI = 92;
    static constexpr int ZISSEKI_AREA = 52;
    static constexpr int KAISOU_LABO = -1;
    static constexpr double ALPHA_STEP = 0.1;

    CurrentLocationMC();

    // The scene that holds the banner among its children.
    void setMainScene(CurrentLocationScene& scene);
    // The field whose fish an arrival replaces.
    void setField(const std::shared_ptr<FIELD_BASE>& field);
    // The place banner. While the conversation banner runs it keeps the clip: the place changes
    // (area, records, fish, music, the minimap's label) and no place banner shows.
    void setDispStart(int kaisouNo, int fieldNo, int fieldAreaNo = 0, int noneAreaFlg = 0, int suguFlg = 0,
                      int createEnemyFlg = 1);
    // The conversation banner; it ends a place banner under way.
    void setDispStartKaiwaChu(int kaisouNo, int fieldNo, int fieldAreaNo);
    void play_loop();
    // Cancels the place banner; the conversation banner goes on.
    void resetDisp();

    // The first line: "- 海底" + layer + "層 -", "- 海底?層 -" for the laboratory's layer.
    static std::string kaisouLine(int kaisouNo, bool placeBanner);

    CurrentLocationScene* mainScene = nullptr;
    std::weak_ptr<FIELD_BASE> fieldMC;
    int stat = -1;
    int kaiwaChuStat = -1;
    int nextKaiwaFlg = 0;
    int delayCnt = 0;

    rt::TextField* kaisouText() const { return kaisouText_; }
    rt::TextField* locationText() const { return locationText_; }

  private:
    // What a start of the place banner would show: the name line, when the place gives one, and
    // whether the place shows no banner at all.
    struct Announced {
        std::optional<std::string> name;
        bool hidden = false;
    };
    // The game-state part of setDispStart: the current area, reaching, fish, music.
    Announced announcePlace(int fieldNo, int fieldAreaNo, int noneAreaFlg, int createEnemyFlg);
    void showFromZero();
    void stepPlace(int fps);
    void stepKaiwa(int fps);
    void fadeIn(int& state);

    rt::TextField* kaisouText_ = nullptr;
    rt::TextField* locationText_ = nullptr;
};
