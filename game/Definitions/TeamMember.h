// One person of the team, for the about page (a data asset in "DataObjects/Team Members/"):
// an avatar picture, a nickname shown as it is, and the localised texts of the position,
// the hobby and a short description. It has no behaviour.
//   auto member = Runtime::Resources::Load<TeamMember>("DataObjects/Team Members/Lead");
#pragma once

#include <memory>
#include <string>

#include "Definitions/TextReference.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class TeamMember : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Team Members/";

    // "avatarIcon" and "nickname" are strings; "position", "hobby" and "description" are
    // texts of the string tables ({"table": ..., "key": ...}).
    static std::shared_ptr<TeamMember> Read(const Runtime::AssetReader& reader);

    std::string avatarIcon;
    std::string nickname;
    TextReference position;
    TextReference hobby;
    TextReference description;
};
