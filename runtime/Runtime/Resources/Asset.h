// Base of every data asset: authored, read-only data shared by everything that uses it
// (sections, tile types, quests...). An asset's name is the last segment of its resource
// path and is its identity within its folder. Loaded assets come from Resources; tests
// may make them in code and name them with SetName.
#pragma once

#include <string>

namespace Runtime {

class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "DataObjects/Cell Types/Common" for a loaded asset; empty for one made in code.
    const std::string& ResourcePath() const { return resourcePath; }

    // The class name without namespaces, e.g. "QuestDescriptor".
    std::string ClassName() const;
    // "Name (ClassName)"; assets whose text form is their name override it.
    virtual std::string ToString() const;

private:
    friend class Resources;
    std::string name;
    std::string resourcePath;
};

}  // namespace Runtime
