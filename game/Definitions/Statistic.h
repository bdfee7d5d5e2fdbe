// The name of a statistic on the progress screen (a data asset in "DataObjects/Statistics/").
#pragma once

#include <memory>

#include "Definitions/TextReference.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class Statistic : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Statistics/";

    // "title": {"table": ..., "key": ...}.
    static std::shared_ptr<Statistic> Read(const Runtime::AssetReader& reader);

    TextReference title;
};
