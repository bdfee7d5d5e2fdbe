// The quests of the running game. After every placement it sizes and enters the new
// tile's quest, completes every open quest whose region is large enough (points, sound,
// reward) and then fails every open quest whose region can no longer grow. Only the
// quests that the new tile can affect are examined (see QuestWatchList); the outcome is
// the one a check of every quest would give.
//   questsSystem.OnQuestCompleted().Subscribe([](Quest* quest) { ... });
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"
#include "Systems/QuestsSystem/QuestWatchList.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"

class CellBehaviour;

class QuestsSystem : public Core::System, public IQuestsSystem {
public:
    // Subscribes HandleCellPlaced, TryToCompleteQuests and TryToFailQuests, in this order,
    // to the placements. A missing connection calculator is an EmptyReferenceError.
    void Initialize() override;
    void OnDestroyed() override;

    // IQuestsSystem
    Runtime::Event<Quest*>& OnQuestCompleted() override { return onQuestCompleted; }
    // Points at the quest tile, the completion sound, questCompleted, OnQuestCompleted,
    // then the quest itself completes (it is still Active until then).
    void Complete(Quest& quest) override;
    // Appends the quest to the list unless it is there already.
    void AddQuest(Quest& quest) override;
    // The size a new quest of this descriptor asks for now.
    std::int32_t CalculateConnections(const QuestDescriptor& questDescriptor) override;

    // The fail sound, then the quest fails, then questFailed.
    void Fail(Quest& quest);

    // Every quest assigned in this game, in order of assignment (never shortened).
    const std::vector<Quest*>& Quests() const { return quests; }
    // The free points where an open quest's region can grow, in point order (as
    // Quest::OpenPoints), read from what its last check found: only a tile put on
    // one of them changes them, and that placement checks the quest again. None for a quest
    // that is not open.
    std::vector<Data::Point> OpenPoints(Quest& quest) const;

    // The handlers of a placement, in the order they run.
    void HandleCellPlaced(CellBehaviour* cell);
    void TryToCompleteQuests(CellBehaviour* cell);
    void TryToFailQuests(CellBehaviour* cell);

    // Authored.
    Runtime::AudioClipRef questCompleteSound;
    Runtime::AudioClipRef questFailSound;
    std::shared_ptr<const ConnectionCalculator> connectionCalculator;
    // Raised with the quest tile's scene object.
    Runtime::Callbacks<Runtime::SceneObject&> questCompleted;
    Runtime::Callbacks<Runtime::SceneObject&> questFailed;

private:
    std::vector<Quest*> quests;
    std::unordered_set<const Quest*> assigned;
    QuestWatchList watch;
    // The open points of the due quests that the completion test left open, for the
    // failure test of the same placement.
    std::unordered_map<const Quest*, std::vector<Data::Point>> checked;
    Runtime::Event<Quest*> onQuestCompleted;
    std::vector<Runtime::SubscriptionHandle> subscriptions;
    // Whether the placement system we subscribed to still exists.
    std::weak_ptr<bool> subscribedLife;

    Core::Dependency<IScoreSystem> scoreSystem{this};
    Core::Dependency<ISoundsSystem> soundsSystem{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    // The board, to tell which quests a new tile may join (all of them, without one).
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
};
