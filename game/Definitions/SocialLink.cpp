/*
 * Reads a link's icon and address, accepting the address only with a web scheme.
 */
#include "Definitions/SocialLink.h"

#include "Runtime/Resources/AssetReader.h"

bool SocialLink::IsWebAddress(const std::string& address) {
    for (const std::string scheme : {"https://", "http://"})
        if (address.size() > scheme.size() && address.starts_with(scheme)) return true;
    return false;
}

std::shared_ptr<SocialLink> SocialLink::Read(const Runtime::AssetReader& reader) {
    auto link = std::make_shared<SocialLink>();
    link->icon = reader.Member("icon").AsString();
    auto url = reader.Member("url");
    link->url = url.AsString();
    if (!IsWebAddress(link->url))
        url.Fail("\"" + link->url + "\" is not a web address (http:// or https://)");
    return link;
}
