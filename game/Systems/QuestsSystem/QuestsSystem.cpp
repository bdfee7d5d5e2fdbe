#include "Systems/QuestsSystem/QuestsSystem.h"

#include "Definitions/CellSection.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Scene/Object.h"

void QuestsSystem::Initialize() {
    if (!connectionCalculator)
        throw Runtime::EmptyReferenceError(ToString() + " has no connection calculator");
    ICellPlaceSystem& placement = *cellPlaceSystem;
    subscriptions = {
        placement.OnCellPlaced().Subscribe([this](CellBehaviour* cell) { HandleCellPlaced(cell); }),
        placement.OnCellPlaced().Subscribe(
            [this](CellBehaviour* cell) { TryToCompleteQuests(cell); }),
        placement.OnCellPlaced().Subscribe([this](CellBehaviour* cell) { TryToFailQuests(cell); }),
    };
    if (auto* object = dynamic_cast<Runtime::Object*>(&placement)) subscribedLife = object->Life();
}

void QuestsSystem::OnDestroyed() {
    auto alive = subscribedLife.lock();
    if (!alive || !*alive || !cellPlaceSystem) return;
    for (Runtime::SubscriptionHandle handle : subscriptions)
        cellPlaceSystem->OnCellPlaced().Unsubscribe(handle);
    subscriptions.clear();
}

std::int32_t QuestsSystem::CalculateConnections(const QuestDescriptor& questDescriptor) {
    if (!connectionCalculator)
        throw Runtime::EmptyReferenceError(ToString() + " has no connection calculator");
    return connectionCalculator->CalculateAriphmetic(questDescriptor.CellsCount(),
                                                     static_cast<std::int32_t>(quests.size()));
}

void QuestsSystem::AddQuest(Quest& quest) {
    if (!assigned.insert(&quest).second) return;
    quests.push_back(&quest);
    watch.Add(quest);
}

std::vector<Data::Point> QuestsSystem::OpenPoints(Quest& quest) const {
    if (!quest.IsQuestActive()) return {};
    // A quest not checked since the board changed around it is asked directly.
    if (!watch.Contains(quest) || watch.IsDue(quest)) return quest.OpenPoints();
    return watch.PointsOf(quest);
}

void QuestsSystem::Complete(Quest& quest) {
    AddScoreEvent::Payload payload;
    payload.score = static_cast<std::uint32_t>(quest.CalculateScore());
    payload.position = quest.Owner().Position();
    scoreSystem->AddScore(payload);
    soundsSystem->PlayClip(questCompleteSound);
    questCompleted.Invoke(quest.Owner());
    onQuestCompleted.Raise(&quest);
    quest.Complete();
}

void QuestsSystem::Fail(Quest& quest) {
    soundsSystem->PlayClip(questFailSound);
    quest.Fail();
    questFailed.Invoke(quest.Owner());
}

void QuestsSystem::HandleCellPlaced(CellBehaviour* cell) {
    if (cell == nullptr) return;
    // The new tile may change the regions of the quests watching its point, and only those
    // it joins: a region takes in a tile only across facing edges of its section.
    // Whether it joins depends only on the section, so each section is asked once.
    GridBehaviour* board = gridCreateSystem ? gridCreateSystem->Grid() : nullptr;
    std::vector<std::pair<const CellSection*, bool>> joinsBySection;
    watch.Touch(cell->Point(), [&](const Quest& watched) {
        if (board == nullptr || !watched.QuestDescriptor()) return true;
        const CellSection* section = watched.QuestDescriptor()->CellSection();
        for (const auto& [asked, joins] : joinsBySection)
            if (asked == section) return joins;
        const Data::GridVisitorQuery query(section);
        bool joins = false;
        for (const Data::Point& direction : CellSection::Directions())
            joins = joins || board->GridVisitor().AreConnected(cell->Point(),
                                                               cell->Point() + direction, query);
        joinsBySection.emplace_back(section, joins);
        return joins;
    });
    Quest* quest = cell->Owner().GetComponent<Quest>();
    if (quest == nullptr || !quest->IsQuestActive()) return;
    quest->AssignQuest(quest->QuestDescriptor());
    if (quest->CanBeCompleted()) Complete(*quest);
}

void QuestsSystem::TryToCompleteQuests(CellBehaviour* cell) {
    // Every quest that is not due was found neither complete nor failed at its last check,
    // and nothing it depends on has changed since. A due quest's region is walked once; the
    // board does not change before the failure test reads the open points.
    checked.clear();
    for (Quest* quest : watch.Due()) {
        if (!quest->IsQuestActive()) continue;
        Quest::RegionCheck check =
            quest->CheckRegion(cell ? std::optional(cell->Point()) : std::nullopt);
        if (check.leftCells != 0) {
            checked.emplace(quest, std::move(check.openPoints));
            continue;
        }
        Complete(*quest);
        Runtime::Log::Info("Completed quest {0}: {1}", *quest, quest->QuestDescriptor());
    }
}

void QuestsSystem::TryToFailQuests(CellBehaviour*) {
    for (Quest* quest : watch.Due()) {
        if (!quest->IsQuestActive()) {
            watch.Forget(*quest);
            continue;
        }
        auto found = checked.find(quest);
        std::vector<Data::Point> open =
            found != checked.end() ? std::move(found->second) : quest->OpenPoints();
        if (open.empty()) {
            Fail(*quest);
            watch.Forget(*quest);
        } else {
            watch.Watch(*quest, std::move(open));
        }
    }
    checked.clear();
}
