// Readers of the authored board templates: a tile ("CellTemplate", assets/Prefabs/Cells/),
// a free slot ("EmptyCellTemplate") and the board ("GridTemplate"). Register them once at
// start-up; the templates are then found by resource path like any other:
//   Content::CellTemplates::Register();
//   auto forest = Runtime::ObjectTemplates::Find("Prefabs/Cells/Forest Full");
//
// A tile file names its type, its six edge sections (null for an edge without one), an
// optional passthrough section and quest (a quest tile also shows its quest with a QuestView
// and the marker of QuestTemplates), and its model: one node per feature, named after
// what it shows ("Water_Straight"), with the edges it reaches. Every edge showing a section
// must be drawn by exactly one feature of that section's kind, and every feature's edges
// must show its kind; the node "Ground" is added to every tile. Models::TileModels gives
// every node its procedural mesh (docs/models.md).
#pragma once

#include <string>
#include <string_view>

namespace Content {

class CellTemplates {
public:
    static void Register();

    // The section a model feature kind draws ("Water" -> "River"), empty for decorations
    // in the middle of a tile ("Bridge", "Lake"...); false for an unknown kind.
    static bool FeatureSection(std::string_view kind, std::string& section);
};

}  // namespace Content
