// Turns a placed tile into its saved record: point, template, rotation, type, the state,
// descriptor and size of its quest (0 when unsized), and its sections unrotated with the
// directions they are keyed by.
//   CellData data = CellSerializer().Serialize(*tile);
#pragma once

#include "Data/CellData.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Utils/ISerializer.h"

class CellSerializer : public Utils::ISerializer<CellBehaviour, CellData> {
public:
    CellData Serialize(const CellBehaviour& tile) const override;
};
