// How many tiles a new quest asks for (an authored data asset): the quest's base count
// plus two for every quest assigned before it in the game.
//   calculator.CalculateAriphmetic(3, 2) == 7
#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class ConnectionCalculator : public Runtime::Asset {
public:
    std::int32_t CalculateAriphmetic(std::int32_t baseCount, std::int32_t totalCount) const;

    // The asset has no fields.
    static std::shared_ptr<ConnectionCalculator> Read(const Runtime::AssetReader& reader);
};
