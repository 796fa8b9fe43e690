#pragma once
// The pose steps of the two figure shapes beyond the seven every figure has: the human-shaped
// figures (the diver and the people of the fields) share one numbering, the turtle-shaped ones
// (the companion and the turtle of the fields) another.
#include "field/FieldFigures.h"

struct HumanFigureSteps : FigureSteps {
    static constexpr int STEP_UDE_AGE = 7;
    static constexpr int STEP_KAITEN_CHANGE = 8;
    static constexpr int STEP_KAITEN_POSE = 9;
    static constexpr int STEP_KAITEN_1 = 10;
    static constexpr int STEP_KAITEN_2 = 11;
    static constexpr int STEP_KAITEN_3 = 12;
    static constexpr int STEP_KAITEN_MUGEN = 13;
    static constexpr int STEP_KAITEN_DRUM = 14;
    static constexpr int STEP_KYORO_MUGEN = 15;
    static constexpr int STEP_KAITEN_CLEAR = 16;
};

struct TurtleFigureSteps : FigureSteps {
    static constexpr int STEP_KOURA_TAIKI = 7;
    static constexpr int STEP_KOURA_YOKO_TAIKI = 8;
    static constexpr int STEP_KOURA_UE_TAIKI = 9;
    static constexpr int STEP_UDE_AGE = 10;
    static constexpr int STEP_KAITEN_POSE = 11;
    static constexpr int STEP_KAITEN_1 = 12;
    static constexpr int STEP_KAITEN_2 = 13;
    static constexpr int STEP_KAITEN_3 = 14;
    static constexpr int STEP_KAITEN_MUGEN = 15;
    static constexpr int STEP_KAITEN_DRUM = 16;
    static constexpr int STEP_KYORO_MUGEN = 17;
    static constexpr int STEP_KAITEN_CLEAR = 18;
};
