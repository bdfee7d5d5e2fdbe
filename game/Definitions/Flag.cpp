#include "Definitions/Flag.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "Definitions/AssetError.h"

namespace {

float Number(const nlohmann::json& object, const char* name, const std::string& path,
             const std::string& file) {
    auto found = object.find(name);
    if (found == object.end()) throw AssetError(file, path + name, "is missing");
    if (!found->is_number()) throw AssetError(file, path + name, "must be a number");
    return found->get<float>();
}

glm::vec2 Point(const nlohmann::json& object, const char* name, const std::string& path,
                const std::string& file) {
    auto found = object.find(name);
    if (found == object.end()) throw AssetError(file, path + name, "is missing");
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        throw AssetError(file, path + name, "must be a pair of numbers");
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

}  // namespace

bool Flag::ParseColor(const std::string& text, glm::vec4& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + i * 2;
        auto result = std::from_chars(begin, begin + 2, value, 16);
        if (result.ec != std::errc() || result.ptr != begin + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Flag Flag::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw AssetError(file, "flag", "must be an object");
    Flag flag;
    flag.aspect = Number(json, "aspect", "flag.", file);
    if (flag.aspect <= 0) throw AssetError(file, "flag.aspect", "must be above 0");
    auto shapes = json.find("shapes");
    if (shapes == json.end()) throw AssetError(file, "flag.shapes", "is missing");
    if (!shapes->is_array() || shapes->empty())
        throw AssetError(file, "flag.shapes", "must be a non-empty array");
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        const nlohmann::json& entry = (*shapes)[i];
        const std::string path = "flag.shapes[" + std::to_string(i) + "].";
        if (!entry.is_object())
            throw AssetError(file, path.substr(0, path.size() - 1), "must be an object");
        FlagShape shape;
        auto color = entry.find("color");
        if (color == entry.end()) throw AssetError(file, path + "color", "is missing");
        if (!color->is_string() || !ParseColor(color->get<std::string>(), shape.color))
            throw AssetError(file, path + "color", "must be a colour like \"#RRGGBB\"");
        const std::string kind = entry.value("shape", "");
        if (kind == "rect") {
            shape.kind = FlagShapeKind::Rect;
            shape.position = {Number(entry, "x", path, file), Number(entry, "y", path, file)};
            shape.size = {Number(entry, "width", path, file), Number(entry, "height", path, file)};
        } else if (kind == "line") {
            shape.kind = FlagShapeKind::Line;
            shape.from = Point(entry, "from", path, file);
            shape.to = Point(entry, "to", path, file);
            shape.width = Number(entry, "width", path, file);
        } else if (kind == "circle") {
            shape.kind = FlagShapeKind::Circle;
            shape.center = Point(entry, "center", path, file);
            shape.radius = Number(entry, "radius", path, file);
        } else {
            throw AssetError(file, path + "shape", "must be \"rect\", \"line\" or \"circle\"");
        }
        flag.shapes.push_back(shape);
    }
    return flag;
}
