#pragma once
// Checks of the drawn field layouts that need their geometry: every placed building, gate,
// person, object, trigger and spawn point against its table row and every building and gate row
// against its child; the exit clips each field needs, with definite bounds; every arrival inside
// the movement bounds, outside every exit zone and clear of every wall and person; and walking on
// a grid of the diver's box, with every price gate open, from a field's arrivals (and through its
// pipes) to each of its exits, gates and doors, an exit that must never fire never touched, and
// each locked obstacle gate closing its boundary line; and no gold chest or bonus spot, whose
// dialog opens at a touch and holds the pad, within the diver's reach of an arrival or of the way
// through a line's gap (a diver's width either side of it). Each broken fact is one line
// "NG <layout>: <what>" in the report.
#include <ostream>
#include <string>
#include <vector>

#include "TextLoader.h"

namespace rt {
class Library;
}

// One place a move lands the diver: a field and a player position in its coordinates.
struct FieldArrival {
    int field = 0;
    double x = 0;
    double y = 0;
    std::string from;  // what leads there, for the report
    // True when the diver lands there from another field (or a new game starts there): the walk
    // starts from these. The others (the spots in front of the buildings, the areas' restart
    // spots on the layers, the far ends of pipes) must be reached on foot or through a pipe.
    bool seed = true;
};

// The arrivals the tables and the fields' stored positions give: the spots in front of the
// buildings (FieldTatemonoData) and at the gates (LockData; a seed when the gate leads to another
// field), the areas' starting spots (FieldAreaData; seeds in the small places, and layer 1's
// first area, where a new game starts), and the entrances of the small places, the foot of the
// ladders and the positions of layer 1 that the other fields and the story send the diver to.
std::vector<FieldArrival> fieldArrivalsFromTables(const TextLoader::Reader& reader);

// Returns true when nothing is broken. `arrivals` are all the places moves land on (each field's
// own are taken from it).
bool checkFieldWalks(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library,
                     const std::vector<FieldArrival>& arrivals);
