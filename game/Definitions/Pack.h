// The loaded content of a model pack: its model templates in the pack's order, each under
// the name of the asset it was loaded from. A tile's model nodes whose names begin with
// one of these names are replaced by that model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/ObjectTemplate.h"

struct Pack {
    struct Model {
        std::string name;
        std::shared_ptr<const Runtime::ObjectTemplate> model;
    };
    std::vector<Model> models;
};
