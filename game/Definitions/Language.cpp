#include "Definitions/Language.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Definitions/AssetError.h"
#include "Runtime/Assets.h"
#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StorageFiles.h"

namespace {

std::string RequiredString(const nlohmann::json& json, const char* field, const std::string& file) {
    auto found = json.find(field);
    if (found == json.end()) throw AssetError(file, field, "is missing");
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
        throw AssetError(file, field, "must be a non-empty string");
    return found->get<std::string>();
}

}  // namespace

std::shared_ptr<const Language> Language::Load(const std::string& resourcePath) {
    std::optional<std::string> text;
    try {
        text = Runtime::StorageFiles::Read(Runtime::Assets::Path(resourcePath));
    } catch (const Runtime::StorageError& error) {
        throw AssetError(error.what());
    }
    if (!text) throw AssetError(resourcePath + ": the asset does not exist");
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) throw AssetError(resourcePath + ": not valid JSON");
    return FromJson(json, std::filesystem::path(resourcePath).stem().string(), resourcePath);
}

std::shared_ptr<const Language> Language::FromJson(const nlohmann::json& json, std::string name,
                                                   const std::string& file) {
    if (!json.is_object()) throw AssetError(file + ": not a JSON object");
    auto language = std::make_shared<Language>();
    language->name = std::move(name);
    language->title = RequiredString(json, "title", file);
    language->locale = RequiredString(json, "locale", file);
    auto flag = json.find("flag");
    if (flag == json.end()) throw AssetError(file, "flag", "is missing");
    language->flag = Flag::FromJson(*flag, file);
    return language;
}
