// Marks where the tile counter stands in the game scene (an entity with no behaviour of its
// own); scene content such as the tutorial finds the counter's place by it.
#pragma once

#include "Core/Entity.h"

class CellsCountIndicator : public Core::Entity {};
