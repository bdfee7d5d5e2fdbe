/*
 * Reads a quest's reward and looks up its item template on request.
 */
#include "Definitions/Reward.h"

#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/AssetReader.h"

// The lookup runs on each call and nothing is cached. Read checks only the form of the path, so a
// path without a template shows up here as null, not as a load error.
std::shared_ptr<const Runtime::ObjectTemplate> Reward::Template() const {
    if (templatePath.empty()) return nullptr;
    return Runtime::ObjectTemplates::Find(templatePath);
}

std::shared_ptr<Reward> Reward::Read(const Runtime::AssetReader& reader) {
    auto reward = std::make_shared<Reward>();
    auto amount = reader.Member("amount");
    reward->amount = amount.AsInt();
    if (reward->amount < 0) amount.Fail("a reward cannot take tiles away");
    if (auto path = reader.OptionalMember("template")) {
        reward->templatePath = path->AsString();
        if (!Runtime::AssetPaths::IsValid(reward->templatePath))
            path->Fail("\"" + reward->templatePath + "\" is not a resource path");
    }
    return reward;
}
