#include "Data/CellData.h"

#include <algorithm>

#include "Data/RecordError.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellSpawnList.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"
#include "Runtime/Core/TextForm.h"
#include "Utils/AssetSerializer.h"

namespace {

// The four folders a tile's assets are saved from; stateless, so shared by every tile.
struct CellAssets {
    Utils::AssetSerializer<CellType> cellTypes{CellType::Folder};
    Utils::AssetSerializer<Runtime::ObjectTemplate> templates{CellSpawnList::TemplateFolder};
    Utils::AssetSerializer<QuestDescriptor> quests{QuestDescriptor::Folder};
    Utils::AssetSerializer<CellSection> sections{CellSection::Folder};
};

const CellAssets& Assets() {
    static const CellAssets assets;
    return assets;
}

[[noreturn]] void Refuse(const Data::Point& point, const std::string& what) {
    throw Data::RecordError(
        Runtime::Format("The saved tile at {0}:{1} {2}", point.x, point.y, what));
}

bool AreTheSixDirections(const std::vector<Data::Point>& keys) {
    const auto& directions = CellSection::Directions();
    if (keys.size() != directions.size()) return false;
    return std::all_of(directions.begin(), directions.end(), [&](const Data::Point& direction) {
        return std::count(keys.begin(), keys.end(), direction) == 1;
    });
}

}  // namespace

CellData::Stored CellData::Store() const {
    const CellAssets& assets = Assets();
    Stored stored;
    stored.rotation = rotation;
    stored.point = point;
    stored.cellType = assets.cellTypes.Serialize(cellType.get());
    stored.prefab = assets.templates.Serialize(cellTemplate.get());
    stored.questDescriptor = assets.quests.Serialize(questDescriptor.get());
    stored.sectionPoints = sectionPoints;
    stored.questState = questState;
    stored.cellsToConnect = cellsToConnect;
    stored.sections.reserve(sections.size());
    for (const CellSection* section : sections)
        stored.sections.push_back(assets.sections.Serialize(section));
    return stored;
}

void CellData::Restore(const Stored& stored) {
    const CellAssets& assets = Assets();
    const Data::Point at = stored.point;
    rotation = stored.rotation;
    point = at;
    if (rotation < 0 || rotation > 5) Refuse(at, Runtime::Format("has rotation {0}", rotation));

    cellTemplate = assets.templates.Deserialize(stored.prefab);
    if (!cellTemplate)
        Refuse(at, "names no tile template (\"" + stored.prefab.value_or("null") + "\")");
    cellType = assets.cellTypes.Deserialize(stored.cellType);
    if (!cellType) Refuse(at, "names no tile type (\"" + stored.cellType.value_or("null") + "\")");

    questState = stored.questState;
    if (questState < ::QuestState::None || questState > ::QuestState::Failed)
        Refuse(at, Runtime::Format("has the unknown quest state {0}",
                                   static_cast<std::int32_t>(questState)));
    cellsToConnect = stored.cellsToConnect;
    if (cellsToConnect < 0) Refuse(at, "has a quest of negative size");
    questDescriptor = assets.quests.Deserialize(stored.questDescriptor);
    if (questState != ::QuestState::None && !questDescriptor)
        Refuse(at, "has a quest without a descriptor (\"" +
                       stored.questDescriptor.value_or("null") + "\")");

    sectionPoints = stored.sectionPoints;
    if (!AreTheSixDirections(sectionPoints) || stored.sections.size() != sectionPoints.size())
        Refuse(at, "does not have one section for each of the six directions");
    sections.clear();
    sections.reserve(stored.sections.size());
    for (const std::optional<std::string>& path : stored.sections)
        sections.push_back(assets.sections.Deserialize(path).get());
}
