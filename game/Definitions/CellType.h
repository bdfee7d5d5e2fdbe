// A kind of tile with its points (a data asset in "DataObjects/Cell Types/"): what placing
// a tile of this type earns, and what it adds when a new tile joins its region.
#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class CellType : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Cell Types/";

    std::int32_t PlacementPoints() const { return placementPoints; }
    std::int32_t AdjustPlacementPoints() const { return adjustPlacementPoints; }

    // Point values may not be negative.
    static std::shared_ptr<CellType> Read(const Runtime::AssetReader& reader);

    std::int32_t placementPoints = 10;
    std::int32_t adjustPlacementPoints = 10;
};
