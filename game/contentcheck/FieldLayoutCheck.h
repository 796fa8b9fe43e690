#pragma once
// Checks the drawn field layouts of the library against what the field code relies on: a drawn
// layout and a class for every row of "FieldData" (a field without either cannot be built), a
// backdrop tile in every cell of the grid that "FieldData" gives, the numbered things numbered
// from 1 without gaps (a thing beyond a gap is drawn but never collected), a wave row that is
// whole, and the three figures placed. Each broken fact is one line "NG <layout>: <what>" in the
// report.
#include <ostream>

#include "TextLoader.h"

namespace rt {
class Library;
}

bool checkFieldLayouts(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library);
