// The tile supply of the running mode: the queue of upcoming tile templates (head first)
// and the mode's count. Popping the head raises OnPickedTopCell with the template that
// left; NotifyCellsCountChange makes the mode report its count (stock or clock).
//   auto next = cellsProvider->PeekCell();
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Core/Event.h"
#include "Runtime/Scene/ObjectTemplate.h"

class ICellsProvider {
public:
    using Template = std::shared_ptr<const Runtime::ObjectTemplate>;

    virtual ~ICellsProvider() = default;

    virtual Runtime::Event<Template>& OnPickedTopCell() = 0;
    virtual Template PopCell() = 0;
    virtual Template PeekCell() = 0;
    virtual Template PeekLastCell() = 0;
    virtual std::vector<Template> GetPendingCells() = 0;
    virtual void NotifyCellsCountChange() = 0;
};
