// The queue of upcoming tile templates shared by the mode providers: it draws templates at
// random from the authored lists (a quest tile after every questsSpawnFrequency ordinary
// draws, while quests are enabled) and keeps its length, one new draw per pop.
//   supply.EnqueueCell(supply.GetRandomCell());   auto head = supply.PopCell();
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Component.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

class CellsProviderSystem : public Runtime::Component {
public:
    using Template = ICellsProvider::Template;

    // Raised by PopCell with the template that has just left the head.
    Runtime::Event<Template> OnPickedTopCell;

    // A quest template when quests are enabled, questCells is not empty and
    // questsSpawnFrequency ordinary draws have been made since the last one (the counter
    // restarts); otherwise an ordinary template (the counter grows). A missing ordinary
    // entry, or no ordinary entries at all, is the invalid-operation error
    // "No cells available".
    Template GetRandomCell();
    void EnqueueCell(Template cell);
    // Draws a template onto the tail, then removes the head, raises OnPickedTopCell with it
    // and returns it (on a queue of length 0 that is the template just drawn).
    Template PopCell();
    // The head and the tail (empty while the queue is empty).
    Template PeekCell() const;
    Template PeekLastCell() const;
    // A copy of the queue, head first.
    std::vector<Template> GetPendingCells() const;
    // The shared queue has no count of its own to report.
    void NotifyCellsCountChange() {}

    bool QuestsEnabled() const { return questsEnabled; }
    void SetQuestsEnabled(bool value) { questsEnabled = value; }
    std::int32_t SpawnCounter() const { return spawnCounter; }

    // Authored.
    bool questsEnabled = true;
    std::int32_t questsSpawnFrequency = 5;
    // A template listed several times is drawn proportionally more often.
    std::vector<Template> cellSpawnRules;
    std::vector<Template> questCells;

private:
    std::int32_t spawnCounter = 0;
    std::deque<Template> cellsQueue;
};
