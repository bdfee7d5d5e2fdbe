/*
 * Reads one team member: the avatar and nickname are taken as plain strings, while the position,
 * hobby and description become table and key pairs checked by TextReference.
 */
#include "Definitions/TeamMember.h"

#include "Runtime/Resources/AssetReader.h"

std::shared_ptr<TeamMember> TeamMember::Read(const Runtime::AssetReader& reader) {
    auto member = std::make_shared<TeamMember>();
    member->avatarIcon = reader.Member("avatarIcon").AsString();
    member->nickname = reader.Member("nickname").AsString();
    member->position = TextReference::Read(reader.Member("position"));
    member->hobby = TextReference::Read(reader.Member("hobby"));
    member->description = TextReference::Read(reader.Member("description"));
    return member;
}
