// How an achievement is shown (a data asset in "DataObjects/Achievements/"): its picture
// once earned and before, its title and its description.
#pragma once

#include <memory>
#include <string>

#include "Definitions/TextReference.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class Achievement : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Achievements/";

    // "icon" and "defaultIcon" (picture names), "title" and "description" (texts).
    static std::shared_ptr<Achievement> Read(const Runtime::AssetReader& reader);

    std::string icon;
    std::string defaultIcon;
    TextReference title;
    TextReference description;
};
