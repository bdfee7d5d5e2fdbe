// Typed data assets loaded once from JSON files under the assets root and shared; each file's
// "type" names the reader that builds it. A missing asset is nullptr, a malformed one an
// AssetError naming the file and field. Main thread only.
//   auto forest = Runtime::Resources::Load<CellSection>("DataObjects/Cell Sections/Forest");
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Runtime/Core/TypeName.h"
#include "Runtime/Resources/Asset.h"
#include "Runtime/Resources/AssetError.h"

namespace Runtime {

class AssetReader;

// An asset class that knows how to read itself: static std::shared_ptr<T> Read(const AssetReader&).
template <typename T>
concept ReadableAsset = std::derived_from<T, Asset> && requires(const AssetReader& reader) {
    { T::Read(reader) } -> std::convertible_to<std::shared_ptr<T>>;
};

class Resources {
public:
    using AnyReader = std::function<std::shared_ptr<Asset>(const AssetReader&)>;

    // Registers how files of "type": typeName are read. Registering a name twice for the
    // same class keeps the first reader; for another class it is an InvalidOperationError.
    static void RegisterReader(const std::string& typeName, std::type_index type, AnyReader reader);

    template <typename T>
    static void Register(const std::string& typeName,
                         std::function<std::shared_ptr<T>(const AssetReader&)> reader) {
        RegisterReader(typeName, typeid(T),
                       [reader = std::move(reader)](
                           const AssetReader& r) -> std::shared_ptr<Asset> { return reader(r); });
    }

    // Registers T under its class name, read by T::Read.
    template <ReadableAsset T>
    static void Register() {
        Register<T>(ClassNameOf(typeid(T)), [](const AssetReader& reader) -> std::shared_ptr<T> {
            return T::Read(reader);
        });
    }

    static bool IsRegistered(const std::string& typeName);

    // The asset at a resource path, or nullptr when there is none (no file, or a path that
    // leaves the assets root). An asset of another class is an AssetError.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        EnsureRegistered<T>();
        std::shared_ptr<Asset> asset = LoadAsset(resourcePath);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowWrongClass(resourcePath, *asset, ClassNameOf(typeid(T)));
        return typed;
    }

    // Every asset of class T directly in a folder ("DataObjects/Cell Types/"), by name in
    // ordinal order; assets of other classes in the folder are left out. A folder that does
    // not exist gives nothing; a malformed file in it is an AssetError.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        EnsureRegistered<T>();
        std::vector<std::shared_ptr<T>> result;
        for (const std::string& path : ListFolder(folder))
            if (auto typed = std::dynamic_pointer_cast<T>(LoadAsset(path))) result.push_back(typed);
        return result;
    }

    // Any asset at the path, whatever its class; nullptr when there is none.
    static std::shared_ptr<Asset> LoadAsset(std::string_view resourcePath);
    // The resource paths of the asset files directly in a folder, in ordinal order.
    static std::vector<std::string> ListFolder(std::string_view folder);
    // Whether an asset file exists at the path.
    static bool Exists(std::string_view resourcePath);

    // Forgets every loaded asset (the next Load reads the file again). Whoever still holds
    // a plain pointer into an unloaded asset must not use it; for tests and tools.
    static void UnloadAll();

private:
    template <typename T>
    static void EnsureRegistered() {
        if constexpr (ReadableAsset<T>) {
            if (!IsRegistered(ClassNameOf(typeid(T)))) Register<T>();
        }
    }
    [[noreturn]] static void ThrowWrongClass(std::string_view resourcePath, const Asset& asset,
                                             const std::string& expected);
};

}  // namespace Runtime
