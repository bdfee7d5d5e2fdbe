// Saved games made in code, the same as the Mono peer's (tests/interop/Peer/SavedGame.cs):
// Sample() is its "saved-game" sample, Board(count) its MakeBoard(count) (rows of 100 tiles
// from (-50, -50), every fourth a quest tile). Values must match that file.
//   const Data::GameData game = SavedGameSample::Board(10000);
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/GameData.h"
#include "Definitions/CellSection.h"

namespace SavedGameSample {

// Builds complete saved games in memory, without reading a file. Tile fills one cell from short
// names by adding the folder prefixes, and WithCells wraps a list of cells into a game with its
// own grid and camera data. Sample and Board both go through these two, then set the totals
// themselves. A null section name becomes an empty optional, not an empty string.
inline CellData Tile(std::int32_t x, std::int32_t y, std::int32_t rotation,
                     const std::string& prefab, const std::array<const char*, 6>& sections) {
    CellData cell;
    cell.rotation = rotation;
    cell.point = {x, y};
    cell.cellType = "DataObjects/Cell Types/Common";
    cell.prefab = "Prefabs/Cells/" + prefab;
    cell.sectionPoints.assign(CellSection::Directions().begin(), CellSection::Directions().end());
    for (const char* section : sections)
        cell.sections.push_back(
            section ? std::optional<std::string>(std::string(CellSection::Folder) + section)
                    : std::nullopt);
    return cell;
}

inline Data::GameData WithCells(std::vector<CellData> cells) {
    Data::GameData game;
    game.gridData = std::make_shared<GridData>();
    for (const CellData& cell : cells) game.gridData->points.push_back(cell.point);
    // The move has to follow the loop above, which still reads the cells to give points[i] the
    // point of cells[i].
    game.gridData->cells = std::move(cells);
    game.cameraData = std::make_shared<Data::CameraData>();
    return game;
}

inline Data::GameData Sample() {
    const std::array<const char*, 6> questFarm{"Farm", "Farm", "Farm", "Farm", "Forest", "Forest"};
    CellData quest = Tile(0, 1, 5, "Quest Farm", questFarm);
    quest.questDescriptor = "DataObjects/Quests/Farm 4";
    quest.questState = QuestState::Active;
    quest.cellsToConnect = 5;
    CellData done = Tile(-1, 0, 0, "Quest Farm", questFarm);
    done.questDescriptor = "DataObjects/Quests/Farm 4";
    done.questState = QuestState::Completed;
    done.cellsToConnect = 4;
    Data::GameData game = WithCells({
        Tile(0, 0, 0, "Forest Full", {"Forest", "Forest", "Forest", "Forest", "Forest", "Forest"}),
        Tile(1, -1, 2, "Bridge", {"River", "Road", "Farm", "River", nullptr, "Farm"}),
        quest,
        done,
    });
    game.score = 340;
    // These totals are fixed figures and are not counted from the four tiles above.
    game.cellsCount = 25;
    game.cellsLeft = 12;
    game.canContinue = true;
    // Refers into the camera data that WithCells allocated, so the writes below reach the returned
    // game.
    Data::ExtremePoints& bounds = game.cameraData->extremePoints;
    bounds.minX = -3.75f;
    bounds.maxX = 4.5f;
    bounds.minZ = -6.0621777f;
    bounds.maxZ = 5.1961527f;
    bounds.addHorizontalBorder = 2;
    bounds.addVerticalBorder = 3;
    return game;
}

inline Data::GameData Board(int count) {
    const std::array<const char*, 4> kinds{"Forest Full", "Bridge", "Farm Full", "Quest Farm"};
    std::vector<CellData> cells;
    // The count must not be negative: the cast would turn it into a huge size and reserve would
    // throw.
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string prefab = kinds[static_cast<std::size_t>(i) % kinds.size()];
        // For i = 103 this gives the point (3 - 50, 1 - 50) = (-47, -49), rotation 1 and the kind
        // at index 3, "Quest Farm".
        CellData cell = Tile(i % 100 - 50, i / 100 - 50, i % 6, prefab,
                             {"Farm", "Forest", "River", "Road", "House", nullptr});
        if (prefab == "Quest Farm") {
            cell.questDescriptor = "DataObjects/Quests/Farm 4";
            // Quest tiles fall on i = 3, 7, 11 and so on, which gives the state values 1, 2, 3 in
            // turn and 7, 6, 5 cells to connect.
            cell.questState = static_cast<QuestState>(i % 3 + 1);
            cell.cellsToConnect = 4 + i % 5;
        }
        cells.push_back(std::move(cell));
    }
    Data::GameData game = WithCells(std::move(cells));
    game.score = static_cast<std::uint32_t>(count) * 20;
    game.cellsCount = static_cast<std::uint32_t>(count);
    game.cellsLeft = 7;
    game.canContinue = true;
    return game;
}

}  // namespace SavedGameSample
