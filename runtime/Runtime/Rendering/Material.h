// A material as data: a name, the shader that draws it ("Standard" unless set: lit by
// vertex colour times "_Color", times the texture "_MainTex" when it has one; also "Water",
// "Grass", "Unlit") and named float, colour and texture properties that the shader reads
// ("_Color", "_Progress", "_Enabled", "_MainTex"). Materials are shared by pointer; Instance()
// makes the private copy a renderer or image keeps for itself, named "<name> (Instance)".
//   auto ring = std::make_shared<Runtime::Material>("Ring");
//   auto own = ring->Instance();   own->SetFloat("_Progress", 0.5f);
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Texture.h"

namespace Runtime {

class Material {
public:
    explicit Material(std::string name = "Material") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::string& Shader() const { return shader; }
    void SetShader(std::string value) { shader = std::move(value); }
    std::string ToString() const { return name; }

    // 0 (or transparent black) for a property never set.
    float GetFloat(const std::string& property) const {
        auto found = floats.find(property);
        return found == floats.end() ? 0.0f : found->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    bool HasFloat(const std::string& property) const { return floats.contains(property); }
    Color GetColor(const std::string& property) const {
        auto found = colors.find(property);
        return found == colors.end() ? Color{0, 0, 0, 0} : found->second;
    }
    void SetColor(const std::string& property, const Color& value) { colors[property] = value; }
    bool HasColor(const std::string& property) const { return colors.contains(property); }
    // Null for a texture never set.
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const {
        auto found = textures.find(property);
        return found == textures.end() ? nullptr : found->second;
    }
    void SetTexture(const std::string& property, std::shared_ptr<const Texture> value) {
        textures[property] = std::move(value);
    }

    // A copy with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> Instance() const {
        auto copy = std::make_shared<Material>(*this);
        copy->name = name + " (Instance)";
        return copy;
    }

private:
    std::string name;
    std::string shader = "Standard";
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<const Texture>> textures;
};

}  // namespace Runtime
