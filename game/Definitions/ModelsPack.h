// One selectable look for the tiles: the resource paths of the model templates that replace
// parts of the standard tile models. Load resolves them once and keeps the result.
//   auto pack = modelsPack.Load();   // the same Pack on every later call
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Definitions/Pack.h"
#include "Runtime/Resources/Asset.h"

class ModelsPack : public Runtime::Asset {
public:
    // The pack's content: each path of `assets` in order, under its template's name. A path
    // that names no template is an InvalidOperationError, and nothing is kept.
    std::shared_ptr<const Pack> Load() const;

    std::string productId;
    std::vector<std::string> assets;

private:
    mutable std::shared_ptr<const Pack> pack;
};
