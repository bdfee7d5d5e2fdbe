// What completing a quest grants (a data asset in "DataObjects/Rewards/"): a number of
// tiles, and the object template of the item that flies to the counter for each of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Resources/Asset.h"
#include "Runtime/Scene/ObjectTemplate.h"

namespace Runtime {
class AssetReader;
}

class Reward : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Rewards/";

    // The flying item's template, looked up by its resource path; null when none is
    // authored or none is registered at that path.
    std::shared_ptr<const Runtime::ObjectTemplate> Template() const;
    std::int32_t Amount() const { return amount; }

    // "amount" may not be negative; "template" is an optional resource path.
    static std::shared_ptr<Reward> Read(const Runtime::AssetReader& reader);

    std::string templatePath;
    std::int32_t amount = 0;
};
