#pragma once
// The guide arrow: an arrow on a circle of radius 120 around the diver (raised by 40) that
// points toward the current objective's pin on this field and fades out, over a quarter of a
// second, while the diver is within 200 of it on both axes. Placed child: guide (drawn pointing
// right; it is turned, the component is moved).
#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "field/FieldFigures.h"

class GuideYajirushiMC : public rt::MovieClip, public FieldGuideArrow {
  public:
    static constexpr double SYOUSITU_KYORI = 200;
    static constexpr double RADIUS = 120;
    static constexpr double PLAYER_HOSEI_Y = 40;

    GuideYajirushiMC();

    void updateGuidePos(double mokutekiX, double mokutekiY, double playerX, double playerY) override;
    void toEnabledGuide(bool tempFlg) override;
    bool guideFlg() const override { return guideFlg_; }
    int mokutekiIndex() const override { return mokutekiIndex_; }
    int mokutekiNo() const override { return mokutekiNo_; }
    void setMokuteki(int index, int no) override {
        mokutekiIndex_ = index;
        mokutekiNo_ = no;
    }

    rt::Point mokutekiPoint;
    rt::Point playerPoint;
    rt::DisplayObject& guide() const { return *guide_; }

  private:
    rt::DisplayObject* guide_ = nullptr;
    bool guideFlg_ = true;
    int mokutekiIndex_ = 0;
    int mokutekiNo_ = 1;
};
