// The loaded content of a model pack: its model templates in the pack's order, each with the
// resource path it is instantiated from and the name of that asset. A tile's model nodes
// whose names begin with one of these names are replaced by that model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/ObjectTemplate.h"

struct Pack {
    struct Model {
        std::string name;
        std::string path;
        std::shared_ptr<const Runtime::ObjectTemplate> model;
    };
    std::vector<Model> models;
};
