/*
 * Grows the board by placing one tile after another on the free slot closest to the origin,
 * calling the preview and placement systems directly instead of moving a pointer.
 */
#include "CompactBoard.h"

#include <cstdlib>
#include <stdexcept>

#include "Core/EngineBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"

namespace App {
namespace {

// The distance counts hex steps from (0, 0): the point (2, -1) gives (2 + 1 + 1) / 2 = 2. Equal
// distances go to the smaller x, then the smaller y, so the choice does not depend on the order of
// the slots. Null when there are none.
EmptyCellBehaviour* Nearest(ICellPlaceSystem& place) {
    auto distance = [](const Data::Point& p) {
        return (std::abs(p.x) + std::abs(p.y) + std::abs(p.x + p.y)) / 2;
    };
    EmptyCellBehaviour* best = nullptr;
    for (EmptyCellBehaviour* slot : place.EmptyCells()) {
        const Data::Point p = slot->Point(), q = best ? best->Point() : p;
        if (!best || distance(p) < distance(q) ||
            (distance(p) == distance(q) && (p.x != q.x ? p.x < q.x : p.y < q.y)))
            best = slot;
    }
    return best;
}

}  // namespace

void CompactBoard::Grow(int tiles) {
    ClassicCellsProvider* classic = nullptr;
    if (!Core::EngineBehaviour::TryGet(classic))
        throw std::runtime_error("A compact board grows in a Classic game only");
    auto& place = Core::EngineBehaviour::Get<ICellPlaceSystem>();
    auto& preview = Core::EngineBehaviour::Get<CellPreviewSystem>();
    while (place.TotalCellsPlaced() < tiles) {
        // Refilled before each turn, so the stock lasts however large tiles is.
        classic->cellsLeft = 1'000'000;
        if (place.EmptyCells().empty()) throw std::runtime_error("No free slot is left");
        preview.PreviewCellAt(*Nearest(place));
        PreviewCellBehaviour* controller = preview.Controller();
        if (!controller) throw std::runtime_error("The tap made no preview");
        // Stands in for the end of a hold; the loop relies on it to raise the placed count.
        controller->OnCellSpawn.Raise();
        // A long frame now and then lets the placements' tweens and pools catch up.
        if (place.TotalCellsPlaced() % 16 == 0) Runtime::FrameLoop::Run(1, 0.5f);
    }
}

}  // namespace App
