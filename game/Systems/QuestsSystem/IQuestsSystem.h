// The quests of the running game: OnQuestCompleted fires for each completed quest;
// CalculateConnections gives the region size a new quest of that descriptor asks for.
#pragma once

#include <cstdint>

#include "Runtime/Core/Event.h"

class Quest;
class QuestDescriptor;

class IQuestsSystem {
public:
    virtual ~IQuestsSystem() = default;
    virtual Runtime::Event<Quest*>& OnQuestCompleted() = 0;
    virtual void Complete(Quest& quest) = 0;
    virtual void AddQuest(Quest& quest) = 0;
    virtual std::int32_t CalculateConnections(const QuestDescriptor& questDescriptor) = 0;
};
