#include "Systems/GridCreateSystem/GridCreateSystem.h"

#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"

void GridCreateSystem::Initialize() {
    if (!gridTemplate) throw Runtime::EmptyReferenceError("GridCreateSystem has no board template");
    Runtime::SceneObject& board = gridTemplate->Instantiate();
    auto* behaviour = board.GetComponent<GridBehaviour>();
    if (behaviour == nullptr) {
        Runtime::SceneObject::DestroyImmediate(&board);
        throw Runtime::InvalidOperationError("The template \"" + gridTemplate->Name() +
                                             "\" makes no board");
    }
    grid = behaviour;
    if (gridContainer) board.SetParent(gridContainer.Get());
}
