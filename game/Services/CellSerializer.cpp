#include "Services/CellSerializer.h"

#include "Entities/Quest/Quest.h"
#include "Runtime/Scene/SceneObject.h"

CellData CellSerializer::Serialize(const CellBehaviour& tile) const {
    CellData data;
    data.point = tile.Point();
    data.cellTemplate = tile.Template();
    data.rotation = tile.CellRotation();
    data.cellType = tile.CellType();
    if (const Quest* quest = tile.Owner().GetComponent<Quest>()) {
        data.questState = quest->State();
        data.questDescriptor = quest->QuestDescriptor();
        data.cellsToConnect = quest->CellsToConnect().value_or(0);
    }
    data.sections = tile.Sections().UnShiftedValues();
    data.sectionPoints = tile.Sections().Keys();
    return data;
}
