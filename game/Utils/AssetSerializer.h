// References to authored assets as resource paths, for data files: Serialize gives Prefix
// followed by the asset's name (nothing for an absent asset), Deserialize finds the asset
// again. T is a data asset class or Runtime::ObjectTemplate; the default serves any asset.
//   Utils::AssetSerializer<CellSection> sections(CellSection::Folder);
//   sections.Serialize(forest);     // "DataObjects/Cell Sections/Forest"
//   sections.Deserialize(path);     // the section again, or null
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Runtime/Resources/Asset.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Utils/ISerializer.h"

namespace Utils {

template <typename T = Runtime::Asset>
class AssetSerializer : public ISerializer<const T*, std::optional<std::string>> {
public:
    AssetSerializer() = default;
    explicit AssetSerializer(std::string prefix) : prefix(std::move(prefix)) {}

    // The resource folder with its trailing "/", or "".
    const std::string& Prefix() const { return prefix; }

    std::optional<std::string> Serialize(const T* const& asset) const override {
        if (asset == nullptr) return std::nullopt;
        return prefix + asset->Name();
    }

    // Null for no path, for a path outside Prefix's folder (a file may hold anything: it
    // never reaches another folder), and for a path that leads to no asset of kind T.
    std::shared_ptr<const T> Deserialize(const std::optional<std::string>& path) const {
        if (!path || !InFolder(*path)) return nullptr;
        if constexpr (std::is_same_v<T, Runtime::ObjectTemplate>) {
            return Runtime::ObjectTemplates::Find(*path);
        } else {
            return std::dynamic_pointer_cast<const T>(Runtime::Resources::LoadAsset(*path));
        }
    }

private:
    // Whether the path is Prefix followed by a plain name (no folder of its own).
    bool InFolder(const std::string& path) const {
        if (prefix.empty()) return true;
        if (!path.starts_with(prefix)) return false;
        const std::string name = path.substr(prefix.size());
        return !name.empty() && name != "." && name != ".." &&
               name.find_first_of("/\\") == std::string::npos;
    }

    std::string prefix;
};

}  // namespace Utils
