/*
 * Builds a tile's record from its plain values and from what the shared CellAssetPaths tables
 * return for its assets.
 */
#include "Services/CellSerializer.h"

#include "Data/CellAssetPaths.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Scene/SceneObject.h"

CellData CellSerializer::Serialize(const CellBehaviour& tile) const {
    const CellAssetPaths& paths = CellAssetPaths::Instance();
    CellData data;
    data.point = tile.Point();
    data.prefab = paths.templates.Serialize(tile.Template().get());
    data.rotation = tile.CellRotation();
    data.cellType = paths.cellTypes.Serialize(tile.CellType().get());
    // A tile without a Quest component leaves the quest fields as CellData initializes them.
    if (const Quest* quest = tile.Owner().GetComponent<Quest>()) {
        data.questState = quest->State();
        data.questDescriptor = paths.quests.Serialize(quest->QuestDescriptor().get());
        data.cellsToConnect = quest->CellsToConnect().value_or(0);
    }
    // Directions and sections go into two parallel lists, so both must be listed in the same
    // order.
    data.sectionPoints = tile.Sections().Keys();
    for (const CellSection* section : tile.Sections().UnShiftedValues())
        data.sections.push_back(paths.sections.Serialize(section));
    return data;
}
