// A link to one of the game's pages on the web (a data asset in "DataObjects/Social
// Links/"): the picture its button shows and the address it opens. The player's
// preferences may hold another address for it under "SocialLinks/<asset name>".
//   auto link = Runtime::Resources::Load<SocialLink>("DataObjects/Social Links/Source Code");
#pragma once

#include <memory>
#include <string>

#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class SocialLink : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Social Links/";
    static constexpr const char* PreferencesPrefix = "SocialLinks/";

    // "icon" names a picture; "url" must be a web address (http or https).
    static std::shared_ptr<SocialLink> Read(const Runtime::AssetReader& reader);
    static bool IsWebAddress(const std::string& address);

    std::string icon;
    std::string url;
};
