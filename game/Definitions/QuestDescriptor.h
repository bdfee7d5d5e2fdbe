// One kind of quest (a data asset in "DataObjects/Quests/"): grow the region of a section
// through the quest tile by a base number of tiles (more for every earlier quest) and win
// the reward. Quest tiles name their descriptor; saved games refer to it by name.
#pragma once

#include <cstdint>
#include <memory>

#include "Definitions/CellSection.h"
#include "Definitions/Reward.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class QuestDescriptor : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Quests/";

    std::int32_t CellsCount() const { return cellsCount; }
    void SetCellsCount(std::int32_t value) { cellsCount = value; }
    const Reward* CellsReward() const { return cellsReward.get(); }
    void SetCellsReward(std::shared_ptr<const Reward> value) { cellsReward = std::move(value); }
    const ::CellSection* CellSection() const { return cellSection.get(); }
    void SetCellSection(std::shared_ptr<const ::CellSection> value) {
        cellSection = std::move(value);
    }

    // "cellsCount" (not negative), "cellsReward" (a Reward's name), "cellSection" (a
    // section's name) are all required.
    static std::shared_ptr<QuestDescriptor> Read(const Runtime::AssetReader& reader);

    std::int32_t cellsCount = 0;
    std::shared_ptr<const Reward> cellsReward;
    std::shared_ptr<const ::CellSection> cellSection;
};
