// A mode's reward for a completed quest: MakeReward turns the quest's descriptor into the
// mode's reward of kind T, ApplyReward grants it.
#pragma once

class QuestDescriptor;

template <typename T>
class IQuestRewardSystem {
public:
    virtual ~IQuestRewardSystem() = default;
    virtual T MakeReward(const QuestDescriptor& questDescriptor) = 0;
    virtual void ApplyReward(const T& reward) = 0;
};
