// The loaded content of a model pack: its model templates in the pack's order, each with the
// resource path it is instantiated from and the name of that asset, and its materials. A
// tile's model nodes whose names begin with a model's name are replaced by that model; a
// renderer's materials whose names begin with a material's name are replaced by it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/ObjectTemplate.h"

struct Pack {
    struct Model {
        std::string name;
        std::string path;
        std::shared_ptr<const Runtime::ObjectTemplate> model;
    };
    std::vector<Model> models;
    std::vector<std::shared_ptr<Runtime::Material>> materials;
};
