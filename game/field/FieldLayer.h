#pragma once
// The five seabed layers over FieldPlace: the area crossing of every frame, the shrine returns,
// the shrine openings and layer 3's collection objects.
#include <vector>

#include "field/FieldPlace.h"

class FieldLayer : public FieldPlace {
  public:
    // A row of the area crossing: in chain `chain`, while the area the chain began with is
    // `current`, the diver's x beyond `line` (greater with `greater`, else smaller) moves to `next`.
    enum class Mode { Plain, Else, Also };
    struct Crossing {
        int chain = 1;
        int current = 0;
        int next = 0;
        bool greater = true;
        int gate = 0;      // the line is this gate's KYOUKAI_X ...
        double fixed = 0;  // ... or this number when gate is 0
        Mode mode = Mode::Plain;
    };
    // The crossing rows of a layer's field.
    static const std::vector<Crossing>& crossings(int fieldNo);

    explicit FieldLayer(int classFieldNo);
    FieldLayer(int classFieldNo, std::string_view layoutSymbol);
    using FieldPlace::setMainScene;
    void setMainScene(FieldScene* scene) override;
    void play_loop() override;

    // The lines of the rows as read at construction.
    std::vector<double> lines;
    // One frame of the area crossing.
    void checkAreaIdou();

    // The end of the return conversation after a shrine's boss (layers 1, 2 and 4; the cafe for 3).
    void nextFieldFunction();
    // Opens the shrine building of layer 1 (building 9) or layer 3 (building 11).
    void openHokora();
    // Layer 3: hide what was already collected for the three collection quests.
    void dispWakameFirst();
    void dispFishFirst();
    void dispGomiFirst();
    // Layer 3: the eleven pieces of rubbish become examinable (the rubbish pick-up has begun).
    void kaishiGomihiroi();
    // Layer 3: the three collection quests end once all is gathered and nothing is open over the
    // field: the seaweeds (key 44), the fixed fish (key 45) and the rubbish (key 54).
    void stepCollectionQuests();

    // The three story events layer 1 watches the game state for (FieldLayerStoryWatch.cpp): the
    // harpoon 2 bought (key 20), the horse mackerel in the preserve (key 60, with the clerk of the
    // fallen shop in the conversation), the shrine master's three offerings (key 19).
    void stepStoryWatch();

  private:
    int eventStat(int key) const;
};

// The return of shrine 3, in the cafe of layer 3: the twin of the layers' nextFieldFunction.
void shrineReturnEnd(FieldPlace& field, int bossRow, int gachaStage, int achievement);
