// One game mode (a data asset in "DataObjects/Game Modes/"): how far from the landscape
// free slots are offered, the name of its saved-game file, whether an ended game offers a
// continue after an advertisement, its colour in the interface and its online leaderboard.
//   auto classic = Runtime::Resources::Load<GameMode>("DataObjects/Game Modes/Classic");
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Core/Math.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class GameMode : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Game Modes/";
    static constexpr std::int32_t MinPlaceRadius = 1;
    static constexpr std::int32_t MaxPlaceRadius = 5;

    std::int32_t CellsPlaceRadius() const { return cellsPlaceRadius; }
    const std::string& SaveFileName() const { return saveFileName; }
    bool ViewAdToContinue() const { return viewAdToContinue; }
    const Runtime::Color& PrimaryColor() const { return primaryColor; }
    const std::string& LeaderboardId() const { return leaderboardId; }

    // "saveFileName" is required and must be a plain file name (no folder, not "." or
    // ".."), since it names a file in the player's data directory. "cellsPlaceRadius"
    // (1 to 5, default 1), "viewAdToContinue" (default false), "primaryColor" (default
    // white) and "leaderboardId" (default empty) are optional.
    static std::shared_ptr<GameMode> Read(const Runtime::AssetReader& reader);

    // Whether two handles name the same mode: the same asset, or assets loaded from the
    // same resource path (after the loaded assets were dropped and read again).
    static bool Same(const std::shared_ptr<const GameMode>& a,
                     const std::shared_ptr<const GameMode>& b);

    // Whether a name can be a file of the data directory and nothing else.
    static bool IsPlainFileName(const std::string& name);

    std::int32_t cellsPlaceRadius = 1;
    std::string saveFileName;
    bool viewAdToContinue = false;
    Runtime::Color primaryColor = Runtime::Color::White();
    std::string leaderboardId;
};

using GameModePtr = std::shared_ptr<const GameMode>;
