/*
 * Builds an achievement from its data asset, handing the title and description members to
 * TextReference, which reads each of them from its own sub-reader.
 */
#include "Definitions/Achievement.h"

#include "Runtime/Resources/AssetReader.h"

std::shared_ptr<Achievement> Achievement::Read(const Runtime::AssetReader& reader) {
    auto achievement = std::make_shared<Achievement>();
    achievement->icon = reader.String("icon");
    achievement->defaultIcon = reader.String("defaultIcon");
    achievement->title = TextReference::Read(reader.Member("title"));
    achievement->description = TextReference::Read(reader.Member("description"));
    return achievement;
}
