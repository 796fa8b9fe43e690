#pragma once
// Checks the fields' moves table (FieldMoves.h) against the data tables and the drawn layouts:
// every move leads to an existing field and lands on a spot of an existing row inside that
// field's bounds; the exit clips, buildings and gates the table names are placed where a layout
// is drawn; the gate rows name existing fields; every field is reachable from a new game's start.
// Each broken fact is one line "NG moves: <what>".
#include <ostream>

#include "TextLoader.h"

namespace rt {
class Library;
}

bool checkFieldMoves(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library);
