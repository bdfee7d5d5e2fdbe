// The quest a tile carries: every tile template has this component; on quest tiles it is
// authored Active with a QuestDescriptor, on ordinary tiles it stays None. It holds the
// authored quest and its size once computed (the quest logic itself runs in the quests
// system):
//   if (quest.IsQuestActive()) ... quest.QuestDescriptor()->CellSection() ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Entity.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Quest/QuestState.h"

class Quest : public Core::Entity {
public:
    ::QuestState State() const { return state; }
    void SetState(::QuestState value) { state = value; }
    const std::shared_ptr<const ::QuestDescriptor>& QuestDescriptor() const {
        return questDescriptor;
    }
    void SetQuestDescriptor(std::shared_ptr<const ::QuestDescriptor> value) {
        questDescriptor = std::move(value);
    }
    // The number of other tiles the region must hold; empty until computed.
    const std::optional<std::int32_t>& CellsToConnect() const { return cellsToConnect; }
    void SetCellsToConnect(std::optional<std::int32_t> value) { cellsToConnect = value; }
    float CellsCountMultiplier() const { return cellsCountMultiplier; }

    bool IsQuestActive() const { return state == ::QuestState::Active; }

    // Authored: the points per tile to connect (at least 0), the descriptor of a quest tile,
    // and its state (Active on quest templates, None on ordinary ones).
    float cellsCountMultiplier = 1.0f;
    std::shared_ptr<const ::QuestDescriptor> questDescriptor;
    ::QuestState state = ::QuestState::None;

private:
    std::optional<std::int32_t> cellsToConnect;
};
