// The templates of the free slot (a data asset, "DataObjects/Cells Definitions"): the slot
// itself, and the slot as the object pool hands it out.
#pragma once

#include <memory>

#include "Runtime/Resources/Asset.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Utils/PoolableObject.h"

namespace Runtime {
class AssetReader;
}

class CellsDefinitions : public Runtime::Asset {
public:
    // Where the slot templates live.
    static constexpr const char* TemplateFolder = "Prefabs/";

    const std::shared_ptr<const Runtime::ObjectTemplate>& EmptyCell() const { return emptyCell; }
    // The pool's key for slots: one object per loaded asset, named after the template.
    const std::shared_ptr<const Utils::PoolableObject>& PoolableEmptyCell() const {
        return poolableEmptyCell;
    }

    // "emptyCell" and "poolableEmptyCell" name templates in "Prefabs/".
    static std::shared_ptr<CellsDefinitions> Read(const Runtime::AssetReader& reader);

    std::shared_ptr<const Runtime::ObjectTemplate> emptyCell;
    std::shared_ptr<const Utils::PoolableObject> poolableEmptyCell;
};
