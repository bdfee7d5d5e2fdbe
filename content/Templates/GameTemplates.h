// The object templates of the game scene made in code: the preview controller, the Classic
// counter, the Blitz clock, the Creative skip button and count label, the placement's dust.
// ContentAssets::Register registers them; they are then found by resource path:
//   auto clock = Runtime::ObjectTemplates::Find(Content::GameTemplates::TimeoutView);
#pragma once

namespace Content {

class GameTemplates {
public:
    static constexpr const char* PreviewController = "Prefabs/Preview Controller";
    static constexpr const char* CellsCounter = "Prefabs/UI/Cells Counter";
    static constexpr const char* TimeoutView = "Prefabs/UI/Timeout View";
    static constexpr const char* SkipCellButton = "Prefabs/UI/Skip Cell Button";
    static constexpr const char* CellsLeftLabel = "Prefabs/UI/Cells Left Label";
    static constexpr const char* PlacementDust = "Prefabs/VFX/Placement Dust";

    static void Register();
};

}  // namespace Content
