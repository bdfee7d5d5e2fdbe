// A score addition as the floating score text sees it: the points and where on the
// board they were earned. AddScoreEvent itself is the authored list of callbacks that
// receive each addition (in the game scene: the floating score text's spawner).
//   scoreSystem.onScoreAdded.Add([&](const AddScoreEvent::Payload& p) { spawner.SpawnScoreText(p);
//   });
#pragma once

#include <cstdint>

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Math.h"

struct AddScoreEventPayload {
    std::uint32_t score = 0;
    Runtime::Vector3 position{0};
};

class AddScoreEvent : public Runtime::Callbacks<const AddScoreEventPayload&> {
public:
    using Payload = AddScoreEventPayload;
};
