// One placed tile of a saved game, as the file holds it: its rotation and point, its type
// and the template it was made from as resource paths, its quest (descriptor path, state,
// size) and its six sections, unrotated, as paths (null for an edge without a section) with
// the directions they are keyed by. Resolve finds the assets again and refuses, with a
// Data::RecordError, a tile the game could not rebuild.
//   CellData data = cellSerializer.Serialize(tile);
//   CellData::Assets assets = data.Resolve();   // its template, type, quest, sections
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Point.h"
#include "Data/QuestState.h"
#include "Runtime/Scene/ObjectTemplate.h"

class CellSection;
class CellType;
class QuestDescriptor;

class CellData {
public:
    std::int32_t rotation = 0;
    Data::Point point;
    std::optional<std::string> cellType;
    std::optional<std::string> prefab;
    std::optional<std::string> questDescriptor;
    std::vector<Data::Point> sectionPoints;
    ::QuestState questState = ::QuestState::None;
    std::int32_t cellsToConnect = 0;
    std::vector<std::optional<std::string>> sections;

    // The assets a saved tile names, found again.
    struct Assets {
        std::shared_ptr<const Runtime::ObjectTemplate> cellTemplate;
        std::shared_ptr<const ::CellType> cellType;
        std::shared_ptr<const ::QuestDescriptor> questDescriptor;
        std::vector<const CellSection*> sections;
    };

    // The tile's assets. A RecordError when the template or the type is not found, the
    // rotation is not 0 to 5, the quest state is unknown, a quest has no descriptor or a
    // negative size, or the section keys are not the six directions each once with one
    // section (possibly none) for each. A section that is not found is an edge without one.
    Assets Resolve() const;

    static constexpr std::string_view RecordName = "CellData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("rotation", self.rotation);
        visit("point", self.point);
        visit("cellType", self.cellType);
        visit("prefab", self.prefab);
        visit("questDescriptor", self.questDescriptor);
        visit("sectionPoints", self.sectionPoints);
        visit("questState", self.questState);
        visit("cellsToConnect", self.cellsToConnect);
        visit("sections", self.sections);
    }
};
