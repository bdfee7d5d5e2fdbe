// An object template authored as a data asset: a JSON file whose "type" names a template
// reader (registered by the game, e.g. "CellTemplate") that turns it into an ObjectTemplate.
// ObjectTemplates::Find falls back to these, so a template at "Prefabs/Cells/Forest" is
// found whether it was registered in code or authored in assets/Prefabs/Cells/Forest.json.
#pragma once

#include <memory>

#include "Runtime/Resources/Asset.h"
#include "Runtime/Scene/ObjectTemplate.h"

namespace Runtime {

class TemplateAsset : public Asset {
public:
    explicit TemplateAsset(std::shared_ptr<const ObjectTemplate> objectTemplate)
        : objectTemplate(std::move(objectTemplate)) {}

    const std::shared_ptr<const ObjectTemplate>& Template() const { return objectTemplate; }

private:
    std::shared_ptr<const ObjectTemplate> objectTemplate;
};

}  // namespace Runtime
