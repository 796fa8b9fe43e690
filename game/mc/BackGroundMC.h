#pragma once
// The still backdrop behind the field: the background picture of the cell the diver is in, with a
// cross-fade of 25 frames (frames 1 to 25 of the drawn clip; its last frame shows the back layer
// only) when the diver moves into a cell with another picture. It also names the picture shown,
// for the battle to draw the same backdrop. Placed children: frontHaikei._in, backHaikei._in.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"

class BackGroundMC : public rt::MovieClip {
  public:
    // backGroundVec[row][column]: rows and columns count from 1; row 0 and column 0 hold nothing.
    using Grid = std::vector<std::vector<std::shared_ptr<rt::DisplayObject>>>;

    BackGroundMC();

    void setBackGroundVec(Grid tempVec);
    void changeBackGround(int YIndex, int XIndex);
    // Changes the picture only when the cell's picture has another library name.
    void checkChangeHaikei(int YIndex, int XIndex);
    // "" before the first picture and for a cell outside the grid.
    std::string checkBackGroundHaikeiName() const;
    std::string checkBackGroundHaikeiNameShitei(int yTemp, int xTemp) const;

    // The cell of a field position: row = ceiling of y / 1420, column = ceiling of x / 640.
    static int haikeiRow(double y);
    static int haikeiColumn(double x);
    // The library name of a cell picture, "" for none.
    static std::string haikeiName(const rt::DisplayObject* picture);

    Grid backGroundVec;
    int currentYIndex = -1;
    int currentXIndex = -1;

    rt::DisplayObjectContainer* frontIn() const { return frontIn_; }
    rt::DisplayObjectContainer* backIn() const { return backIn_; }

  private:
    std::shared_ptr<rt::DisplayObject> cell(int y, int x) const;

    rt::DisplayObjectContainer* frontIn_ = nullptr;
    rt::DisplayObjectContainer* backIn_ = nullptr;
};
