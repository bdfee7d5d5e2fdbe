/*
 * Draws tile templates at random and holds the upcoming ones in a queue, with new draws at the
 * tail and the next tile at the head. The draw counter belongs to the whole supply, so draws that
 * fill the queue and draws made by pops both count towards the next quest tile.
 */
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Random.h"

CellsProviderSystem::Template CellsProviderSystem::GetRandomCell() {
    // With a frequency of 5, five ordinary draws bring the counter to 5 and the sixth draw is a
    // quest tile.
    if (questsEnabled && spawnCounter >= questsSpawnFrequency && !questCells.empty()) {
        spawnCounter = 0;
        const int index = Runtime::Random::Range(0, static_cast<int>(questCells.size()));
        return questCells[static_cast<std::size_t>(index)];
    }
    // An empty list has no template to give: the same failure as a missing entry.
    if (cellSpawnRules.empty()) throw Runtime::InvalidOperationError("No cells available");
    const int index = Runtime::Random::Range(0, static_cast<int>(cellSpawnRules.size()));
    Template cell = cellSpawnRules[static_cast<std::size_t>(index)];
    if (!cell) throw Runtime::InvalidOperationError("No cells available");
    ++spawnCounter;
    return cell;
}

void CellsProviderSystem::EnqueueCell(Template cell) { cellsQueue.push_back(std::move(cell)); }

CellsProviderSystem::Template CellsProviderSystem::PopCell() {
    // Drawing first means front() never meets an empty queue, and a draw that throws leaves the
    // queue as it was.
    EnqueueCell(GetRandomCell());
    Template head = cellsQueue.front();
    cellsQueue.pop_front();
    // Raised after the removal, so a listener that peeks sees the new head.
    OnPickedTopCell.Raise(head);
    return head;
}

CellsProviderSystem::Template CellsProviderSystem::PeekCell() const {
    return cellsQueue.empty() ? nullptr : cellsQueue.front();
}

CellsProviderSystem::Template CellsProviderSystem::PeekLastCell() const {
    return cellsQueue.empty() ? nullptr : cellsQueue.back();
}

std::vector<CellsProviderSystem::Template> CellsProviderSystem::GetPendingCells() const {
    return {cellsQueue.begin(), cellsQueue.end()};
}
