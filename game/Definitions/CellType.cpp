/*
 * Builds a tile type from its data asset; both point values go through one helper, so they share
 * one default and one lower bound.
 */
#include "Definitions/CellType.h"

#include "Runtime/Resources/AssetReader.h"

namespace {

std::int32_t ReadPoints(const Runtime::AssetReader& reader, const char* key) {
    auto member = reader.OptionalMember(key);
    // Equals the initialisers in the class, so an omitted key and a default-constructed type
    // agree; 0 is a legal value.
    if (!member) return 10;
    std::int32_t points = member->AsInt();
    if (points < 0) member->Fail("points may not be negative");
    return points;
}

}  // namespace

std::shared_ptr<CellType> CellType::Read(const Runtime::AssetReader& reader) {
    auto type = std::make_shared<CellType>();
    type->placementPoints = ReadPoints(reader, "placementPoints");
    type->adjustPlacementPoints = ReadPoints(reader, "adjustPlacementPoints");
    return type;
}
