// A flag as data that the renderer draws by code: an aspect ratio and shapes painted in
// order. Coordinates run from 0 to 1 across the flag's width (x) and down its height
// (y); a line's width and a circle's radius are fractions of the height.
//
//   "flag": {"aspect": 1.5, "shapes": [
//     {"shape": "rect", "x": 0, "y": 0, "width": 1, "height": 0.5, "color": "#0057B7"}, ...]}
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Runtime {
class AssetReader;
}

enum class FlagShapeKind { Rect, Line, Circle };

struct FlagShape {
    FlagShapeKind kind = FlagShapeKind::Rect;
    glm::vec4 color{1.0f};
    // Rect: top-left corner and size.
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
    // Line: end points and width.
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float width = 0.0f;
    // Circle: centre and radius.
    glm::vec2 center{0.0f};
    float radius = 0.0f;
};

class Flag {
public:
    // Reads a flag object; a bad field is an AssetError naming the file and the field.
    static Flag Read(const Runtime::AssetReader& reader);

    float Aspect() const { return aspect; }
    const std::vector<FlagShape>& Shapes() const { return shapes; }

private:
    float aspect = 1.5f;
    std::vector<FlagShape> shapes;
};
