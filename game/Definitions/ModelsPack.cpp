/*
 * Resolves a pack's model paths on the first Load and hands out the cached result afterwards.
 */
#include "Definitions/ModelsPack.h"

#include "Runtime/Core/Errors.h"

std::shared_ptr<const Pack> ModelsPack::Load() const {
    if (pack) return pack;
    auto loaded = std::make_shared<Pack>();
    for (const std::string& path : assets) {
        auto model = Runtime::ObjectTemplates::Find(path);
        if (!model)
            throw Runtime::InvalidOperationError("Model pack \"" + productId +
                                                 "\" names no model at \"" + path + "\"");
        loaded->models.push_back({model->Name(), path, model});
    }
    // Stored only after every path resolved, so a throw above leaves the cache empty and the next
    // call starts over.
    pack = loaded;
    return pack;
}
