/*
 * Turns a saved tile's plain values and paths back into assets. Resolve checks the numbers and
 * direction keys first, then looks up each path, and the first failure leaves through Refuse with
 * the tile's point in the message, so a caller gets either a complete set of assets or an
 * exception.
 */
#include "Data/CellData.h"

#include <algorithm>

#include "Data/CellAssetPaths.h"
#include "Data/RecordError.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"
#include "Runtime/Core/TextForm.h"

namespace {

[[noreturn]] void Refuse(const Data::Point& point, const std::string& what) {
    throw Data::RecordError(
        Runtime::Format("The saved tile at {0}:{1} {2}", point.x, point.y, what));
}

// An absent path prints as null without quotes, which tells it apart from an empty one.
std::string Quoted(const std::optional<std::string>& path) {
    return path ? "\"" + *path + "\"" : std::string("null");
}

bool AreTheSixDirections(const std::vector<Data::Point>& keys) {
    const auto& directions = CellSection::Directions();
    if (keys.size() != directions.size()) return false;
    return std::all_of(directions.begin(), directions.end(), [&](const Data::Point& direction) {
        // With equal sizes, one match per direction rules out repeats and strangers: six keys
        // holding one direction twice must lack another, whose count is then 0.
        return std::count(keys.begin(), keys.end(), direction) == 1;
    });
}

}  // namespace

CellData::Assets CellData::Resolve() const {
    const CellAssetPaths& paths = CellAssetPaths::Instance();
    if (rotation < 0 || rotation > 5) Refuse(point, Runtime::Format("has rotation {0}", rotation));
    // The range test relies on None and Failed being the lowest and highest quest states.
    if (questState < ::QuestState::None || questState > ::QuestState::Failed)
        Refuse(point, Runtime::Format("has the unknown quest state {0}",
                                      static_cast<std::int32_t>(questState)));
    if (cellsToConnect < 0) Refuse(point, "has a quest of negative size");
    if (!AreTheSixDirections(sectionPoints) || sections.size() != sectionPoints.size())
        Refuse(point, "does not have one section for each of the six directions");

    Assets assets;
    assets.cellTemplate = paths.templates.Deserialize(prefab);
    if (!assets.cellTemplate) Refuse(point, "names no tile template (" + Quoted(prefab) + ")");
    assets.cellType = paths.cellTypes.Deserialize(cellType);
    if (!assets.cellType) Refuse(point, "names no tile type (" + Quoted(cellType) + ")");
    assets.questDescriptor = paths.quests.Deserialize(questDescriptor);
    // A missing descriptor is accepted while the state is None, and the pointer then stays null.
    if (questState != ::QuestState::None && !assets.questDescriptor)
        Refuse(point, "has a quest without a descriptor (" + Quoted(questDescriptor) + ")");
    assets.sections.reserve(sections.size());
    for (const std::optional<std::string>& path : sections)
        assets.sections.push_back(paths.sections.Deserialize(path).get());
    return assets;
}
