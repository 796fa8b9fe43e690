#pragma once
// The five seabed layers over FieldPlace: the area crossing of every frame, the shrine returns,
// the shrine openings and layer 3's collection objects.
//
// Index of the sources:
//   FieldLayer.cpp           the crossing rows, construction, the frame step, the area crossing,
//                            the shrine openings, layer 3's collection quests and first sightings
//   FieldLayerArrival.cpp    what each arrival does by the story's state: the first arrival's
//                            scene, the returns after a shrine's lord or an interrupted victory, the
//                            statue, the fish silhouettes, the people's places; layer 2's riddle fish
//   FieldLayerStoryWatch.cpp the story events layer 1 starts by watching the game state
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

    // ---- Arrival scripts (FieldLayerArrival.cpp) ----
    // Layer 2: where the first arrival, the shrine-2 return and the pirates' resumed victory
    // place the scene.
    static constexpr Position WARP_POS_2_FIRST{-327.95, 54.5, 697.95, 475.5, 697.95, 475.5};
    static constexpr double FRIEND_2_FIRST_X = 592.35, FRIEND_2_FIRST_Y = 441.4;
    static constexpr Position WARP_POS_2_KIKAN{-1921.65, -1060, 2291.65, 1590, 2291.65, 1590};
    static constexpr double FRIEND_2_KIKAN_X = 2191.65, FRIEND_2_KIKAN_Y = 1560;
    static constexpr Position WARP_POS_2_IRIGUCHI{-9264.75, 131.8, 9584.5, 389.5, 9584.5, 389.5};
    static constexpr int KAIWA_KIKAN_2 = 2024;
    static constexpr int KEY_MANBOU = 34;  // the riddle fish
    // The scripts a layer runs on each arrival, by the story's state; what they start is open
    // before the first frame.
    void arrive();
    // Stores where every person of this layer's FieldCharacterData rows stands, once per save;
    // the first row whose person is not placed ends the record.
    void recordPositions();
    // The return conversation after a shrine's lord, with the companion as its figure.
    void openShrineReturn(int kaiwaId);
    // Layer 4: where its introduction (key 66) and the return after the lord of shrine 4 place
    // the scene; the return keeps its default x a little left of the diver.
    static constexpr Position WARP_POS_4_FIRST{-8602.5, 80.7, 8972.5, 449.3, 8972.5, 449.3};
    static constexpr double FRIEND_4_FIRST_X = 8822.5, FRIEND_4_FIRST_Y = 419.3;
    static constexpr Position WARP_POS_4_KIKAN{-7042.5, -343.35, 7412.5, 873.35, 7402.5, 873.35};
    static constexpr double FRIEND_4_KIKAN_X = 7292, FRIEND_4_KIKAN_Y = 835.9;
    static constexpr int KAIWA_KIKAN_4 = 4033;
    static constexpr int KAIWA_MAGURO = 4034;
    static constexpr int KEY_MAGURO = 73;  // the tuna cooked into sushi
    // Layer 4: a tuna of the preserve cooked while the sushi is asked for; the end of 4034.
    void stepMaguro();
    void cookMaguroFunction();
    // Layer 2: the riddle fish's event once a sunfish was fought for and nothing is open.
    void stepManbou();

    // Layer 3: its introduction (key 37, played without music) and the scene the pirates'
    // resumed victory is rebuilt at.
    static constexpr Position WARP_POS_3_FIRST{-315.9, -390.3, 635.9, 590.3, 635.9, 590.3};
    static constexpr double FRIEND_3_FIRST_X = 637.9, FRIEND_3_FIRST_Y = 430.75;
    static constexpr Position WARP_POS_3_IRIGUCHI{-9264.75, 131.8, 9584.5, 389.5, 9584.5, 389.5};
    static constexpr int KEY_GOMI_KAIGAN = 51;  // the villager fallen on the rubbish beach
    // Layer 5: its introduction (key 84) and the aftermath of the lost battle against the fish
    // god (key 90), staged again on any arrival while its event waits.
    static constexpr Position WARP_POS_5_FIRST{-1602.5, -23.35, 1972.5, 553.35, 1972.5, 553.35};
    static constexpr double FRIEND_5_FIRST_X = 1870, FRIEND_5_FIRST_Y = 517.45;
    static constexpr Position WARP_POS_5_LOSE{-1184.7, -1828.85, 1624.7, 2208.85, 1504.7, 2208.85};
    static constexpr double FRIEND_5_LOSE_X = 1576.6, FRIEND_5_LOSE_Y = 2180.5;
    static constexpr double UOGAMI_LOSE_X = 892.5, UOGAMI_LOSE_Y = 2048;
    static constexpr int KEY_UOGAMI_LOSE = 90;

  protected:
    // The statue's look: bare once its cloth is owned while the cloths are asked back, or taken.
    void statueLook(int checkObject, int clothItem);

  private:
    void arriveLayer2();
    void arriveLayer3();
    void arriveLayer4();
    void arriveLayer5();
    // The waiting row when it is a "field" trigger on this field, else 0.
    int fieldTriggerRow() const;
    // The first arrival's placing: companion held, the scene placed, both figures facing front.
    void placeFirst(const Position& p, double friendX, double friendY);
    bool bossIs(int boss, int stat) const;
    void shadowFish(int character, int fishNo);
};

// The return of shrine 3, in the cafe of layer 3: the twin of the layers' nextFieldFunction.
void shrineReturnEnd(FieldPlace& field, int bossRow, int gachaStage, int achievement);
