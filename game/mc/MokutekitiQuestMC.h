#pragma once
// The quest marker: the title of an errand in progress standing above the person who asked for
// it, hidden while a conversation is open; a slot that is empty or belongs to another field
// shows nothing. Placed child: titleText.
#include "engine/display/MovieClip.h"
#include "field/FieldFigures.h"

namespace rt {
class TextField;
}

class MokutekitiQuestMC : public rt::MovieClip, public QuestMarker {
  public:
    static constexpr int TITLE_MAX = 7;

    MokutekitiQuestMC();

    void setElement(int orderNoTemp) override;
    void setPos(double xTemp, double yTemp) override;
    void play_loop(bool _hihyouziFlg) override;
    // A title longer than seven characters shows its first six and "…".
    static std::string shortTitle(const std::string& title);

    int orderNo = 0;
    int noneFlg = 1;
    bool hihyouziFlg = false;
    rt::TextField& titleText() const { return *titleText_; }

  private:
    rt::TextField* titleText_ = nullptr;
};
