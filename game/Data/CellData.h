// One placed tile of a saved game: its rotation and point, its type and the template it was
// made from, its quest (state, size, descriptor) and its six sections, unrotated, with the
// directions they are keyed by. The file holds the assets as resource paths (Stored, in
// the order written); reading finds them again and refuses, with a Data::RecordError, a
// tile the game could not rebuild (see Restore).
//   GridData grid;  grid.cells.push_back(cellSerializer.Serialize(tile));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Data/Point.h"
#include "Entities/Quest/QuestState.h"
#include "Runtime/Scene/ObjectTemplate.h"

class CellSection;
class CellType;
class QuestDescriptor;

class CellData {
public:
    std::int32_t rotation = 0;
    Data::Point point;
    std::shared_ptr<const ::CellType> cellType;
    std::shared_ptr<const Runtime::ObjectTemplate> cellTemplate;
    ::QuestState questState = ::QuestState::None;
    std::int32_t cellsToConnect = 0;
    std::shared_ptr<const ::QuestDescriptor> questDescriptor;
    std::vector<Data::Point> sectionPoints;
    std::vector<const CellSection*> sections;

    // The tile as the file holds it.
    struct Stored {
        std::int32_t rotation = 0;
        Data::Point point;
        std::optional<std::string> cellType;
        std::optional<std::string> prefab;
        std::optional<std::string> questDescriptor;
        std::vector<Data::Point> sectionPoints;
        ::QuestState questState = ::QuestState::None;
        std::int32_t cellsToConnect = 0;
        std::vector<std::optional<std::string>> sections;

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

    Stored Store() const;
    // Takes the stored tile, finding its assets. A RecordError when the template or the
    // type is not found, the rotation is not 0 to 5, the quest state is unknown, a quest
    // has no descriptor or a negative size, or the section keys are not the six directions
    // each once with one section (possibly none) for each. A section that is not found is
    // an edge without a section.
    void Restore(const Stored& stored);

    static constexpr std::string_view RecordName = "CellData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        if constexpr (std::is_const_v<Self>) {
            const Stored stored = self.Store();
            Stored::Members(stored, visit);
        } else {
            Stored stored;
            Stored::Members(stored, visit);
            self.Restore(stored);
        }
    }
};
