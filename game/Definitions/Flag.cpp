/*
 * Turns a flag object of a data asset into an aspect ratio and a list of shapes. The kind is read
 * first because it decides which other keys are looked up; fields of the other kinds keep their
 * zero defaults. Shapes are stored in the authored order, which is also the painting order.
 */
#include "Definitions/Flag.h"

#include "Runtime/Resources/AssetReader.h"

namespace {

// Accepts exactly two elements: [0.5, 1] becomes (0.5, 1), while one or three numbers fail on the
// pair's own key.
glm::vec2 Pair(const Runtime::AssetReader& reader, std::string_view key) {
    Runtime::AssetReader member = reader.Member(key);
    std::vector<Runtime::AssetReader> parts = member.Elements();
    if (parts.size() != 2) member.Fail("expected a pair of numbers [x, y]");
    return {parts[0].AsFloat(), parts[1].AsFloat()};
}

}  // namespace

Flag Flag::Read(const Runtime::AssetReader& reader) {
    Flag flag;
    flag.aspect = reader.Float("aspect");
    // Zero is refused as well as negative values, so a loaded flag has a width to height ratio
    // above 0.
    if (flag.aspect <= 0) reader.Member("aspect").Fail("the aspect ratio must be above 0");
    std::vector<Runtime::AssetReader> entries = reader.Elements("shapes");
    if (entries.empty()) reader.Member("shapes").Fail("a flag needs at least one shape");
    for (const Runtime::AssetReader& entry : entries) {
        FlagShape shape;
        shape.kind = entry.Enum<FlagShapeKind>("shape", {{"rect", FlagShapeKind::Rect},
                                                         {"line", FlagShapeKind::Line},
                                                         {"circle", FlagShapeKind::Circle}});
        shape.color = entry.Member("color").AsColor();
        // The key "width" depends on the kind: for a rect it is the horizontal extent, a fraction
        // of the flag's width, but for a line it is the thickness, a fraction of the height.
        switch (shape.kind) {
            case FlagShapeKind::Rect:
                shape.position = {entry.Float("x"), entry.Float("y")};
                shape.size = {entry.Float("width"), entry.Float("height")};
                break;
            case FlagShapeKind::Line:
                shape.from = Pair(entry, "from");
                shape.to = Pair(entry, "to");
                shape.width = entry.Float("width");
                break;
            case FlagShapeKind::Circle:
                shape.center = Pair(entry, "center");
                shape.radius = entry.Float("radius");
                break;
        }
        flag.shapes.push_back(shape);
    }
    return flag;
}
