// Spawns the floating score text of an addition: a copy of its template at the place
// where the points were earned, its first text element showing `format` with the points.
// The game scene wires it to the score system's onScoreAdded.
//   spawner.SpawnScoreText({60, tile.Position()});   // "+60" rises from the tile
#pragma once

#include <string>

#include "Systems/ScoreSystem/AddScoreEvent.h"
#include "Systems/ScoreSystem/ScoreAddedIndicator.h"
#include "Utils/Spawner.h"

// The template's root carries the ScoreAddedIndicator that animates the copy.
class ScoreTextSpawner : public Utils::Spawner<ScoreAddedIndicator> {
public:
    // An unset template, or one without the indicator, is an EmptyReferenceError.
    void SpawnScoreText(const AddScoreEvent::Payload& payload);

    // Authored: "{0}" is replaced by the points.
    std::string format = "+{0}";
};
