// The placement rules of the running game (a system), over the board that GridCreateSystem
// made; it must come after that system in the scene's authored order.
#pragma once

#include <memory>

#include "Core/System.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceRulesSystem/RotationRules.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"

class CellPlaceRulesSystem : public Core::System, public ICellPlaceRulesSystem {
public:
    // Finds the board's creating system (a key-not-found error if none came before).
    void OnAdded() override;
    // The board must exist by now; without one it is an EmptyReferenceError.
    void Initialize() override;

    std::vector<Data::Point> GetAvailablePlaces(const ICell& cell,
                                                bool ignoreSelfConnected) override;
    std::vector<Data::Point> GetAvailablePlaces(const ICell& cell, std::int32_t radius,
                                                bool ignoreSelfConnected) override;
    std::vector<std::int32_t> GetAvailableRotations(const ICell& cell) override;

private:
    GridBehaviour& Board() const;
    bool IsFree(const Data::Point& point) const;

    IGridCreateSystem* gridCreateSystem = nullptr;
    std::unique_ptr<RotationRules<CellBehaviour>> rotationRules;
};
