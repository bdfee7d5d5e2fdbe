// The edge sections of a tile: a ShiftMap from the six directions to the section facing
// each of them (nullptr for an edge without a section), turned by the tile's rotation.
#pragma once

#include "Data/Point.h"
#include "Utils/ShiftMap.h"

class CellSection;

using CellSections = Utils::ShiftMap<Data::Point, const CellSection*>;
using CellSectionEntry = CellSections::Entry;
