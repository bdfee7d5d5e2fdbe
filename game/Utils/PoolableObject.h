// An authored data asset naming the object template of a pooled object. The asset itself
// (its identity, not its contents) is the key of its pool in the ObjectsPool.
//   auto emptyCell = std::make_shared<Utils::PoolableObject>("EmptyCell", emptyCellTemplate);
#pragma once

#include <memory>
#include <string>

#include "Runtime/Scene/ObjectTemplate.h"

namespace Utils {

class PoolableObject {
public:
    PoolableObject(std::string name, std::shared_ptr<const Runtime::ObjectTemplate> objectTemplate)
        : name(std::move(name)), objectTemplate(std::move(objectTemplate)) {}

    const std::string& Name() const { return name; }
    std::string ToString() const { return name; }
    // The template of the copies; may be empty if the asset was authored without one.
    const std::shared_ptr<const Runtime::ObjectTemplate>& Template() const {
        return objectTemplate;
    }

private:
    std::string name;
    std::shared_ptr<const Runtime::ObjectTemplate> objectTemplate;
};

}  // namespace Utils
