// Reads one node of an asset's JSON document with the file and field path at hand, so every
// problem is an AssetError naming both; a member nobody read is an unknown field (a misspelt
// name), except "comment", the author's note.
//   type->placementPoints = reader.Int("placementPoints", 10);
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/Resources.h"

namespace Runtime {

class AssetReader {
public:
    // The parsed document of one asset file and what its reader looked at.
    struct Document {
        nlohmann::json root;
        std::string file;          // shown in errors
        std::string resourcePath;  // "DataObjects/Cell Types/Common"
        std::string assetName;     // "Common"
        std::unordered_set<const nlohmann::json*> read;
    };

    AssetReader(std::shared_ptr<Document> document, const nlohmann::json* node, std::string field);
    // A reader over the root of a document.
    explicit AssetReader(std::shared_ptr<Document> document);

    const std::string& File() const { return document->file; }
    const std::string& Field() const { return field; }
    const std::string& AssetName() const { return document->assetName; }
    const std::string& ResourcePath() const { return document->resourcePath; }

    // --- this node as a value ---
    bool IsNull() const { return node->is_null(); }
    bool IsString() const { return node->is_string(); }
    bool IsObject() const { return node->is_object(); }
    std::string AsString() const;
    std::int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    // [r, g, b] or [r, g, b, a] numbers, or "#RRGGBB" / "#RRGGBBAA".
    glm::vec4 AsColor() const;
    // The elements of this array node.
    std::vector<AssetReader> Elements() const;

    // One of the given names, e.g. reader.AsEnum<SectionType>({{"Farm", SectionType::Farm}, ...}).
    template <typename E>
    E AsEnum(std::initializer_list<std::pair<std::string_view, E>> names) const {
        const std::string text = AsString();
        std::string known;
        for (const auto& [name, value] : names) {
            if (name == text) return value;
            known += known.empty() ? "" : ", ";
            known += name;
        }
        Fail("unknown value \"" + text + "\"; expected one of " + known);
    }

    // The asset named by this string node in a resource folder ("Forest" in
    // "DataObjects/Cell Sections/"). A name with no such asset is an error.
    template <typename T>
    std::shared_ptr<T> AsReference(std::string_view folder) const {
        const std::string name = AsString();
        const std::string kind = ClassNameOf(typeid(T));
        std::string path = std::string(folder) + name;
        if (name.empty() || name.find('/') != std::string::npos || !AssetPaths::IsValid(path))
            Fail("\"" + name + "\" is not the name of a " + kind + " in \"" + std::string(folder) +
                 "\"");
        std::shared_ptr<T> asset = Resources::Load<T>(path);
        if (!asset) Fail("no " + kind + " named \"" + name + "\" (looked for \"" + path + "\")");
        return asset;
    }

    // --- members of this object node ---
    // Present and not null.
    bool Has(std::string_view key) const;
    // A member that must be present (null counts as present).
    AssetReader Member(std::string_view key) const;
    // A member, or nothing when it is absent or null.
    std::optional<AssetReader> OptionalMember(std::string_view key) const;
    // Marks a member as read without reading it.
    void Ignore(std::string_view key) const;

    std::string String(std::string_view key) const { return Member(key).AsString(); }
    std::string String(std::string_view key, const std::string& fallback) const;
    std::int32_t Int(std::string_view key) const { return Member(key).AsInt(); }
    std::int32_t Int(std::string_view key, std::int32_t fallback) const;
    float Float(std::string_view key) const { return Member(key).AsFloat(); }
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key) const { return Member(key).AsBool(); }
    bool Bool(std::string_view key, bool fallback) const;
    glm::vec4 Color(std::string_view key, glm::vec4 fallback) const;
    // The elements of an array member; an absent member is an error unless optional.
    std::vector<AssetReader> Elements(std::string_view key) const { return Member(key).Elements(); }
    std::vector<AssetReader> OptionalElements(std::string_view key) const;

    template <typename E>
    E Enum(std::string_view key,
           std::initializer_list<std::pair<std::string_view, E>> names) const {
        return Member(key).AsEnum(names);
    }
    template <typename E>
    E Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names,
           E fallback) const {
        auto member = OptionalMember(key);
        return member ? member->AsEnum(names) : fallback;
    }

    // A reference that must be present and name an existing asset.
    template <typename T>
    std::shared_ptr<T> Reference(std::string_view key, std::string_view folder) const {
        AssetReader member = Member(key);
        if (member.IsNull()) member.Fail("a " + ClassNameOf(typeid(T)) + " is required");
        return member.AsReference<T>(folder);
    }
    // A reference that may be absent or null (giving nullptr); a name that exists nowhere is
    // still an error.
    template <typename T>
    std::shared_ptr<T> OptionalReference(std::string_view key, std::string_view folder) const {
        auto member = OptionalMember(key);
        return member ? member->AsReference<T>(folder) : nullptr;
    }

    // Throws the AssetError of this node, or of one of its members.
    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

    // Reports the first member of an object that was looked into but never read.
    static void CheckAllRead(const Document& document);

private:
    std::string MemberField(std::string_view key) const;
    void RequireObject() const;
    void MarkRead() const { document->read.insert(node); }

    std::shared_ptr<Document> document;
    const nlohmann::json* node;
    std::string field;
};

}  // namespace Runtime
