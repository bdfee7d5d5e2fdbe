/*
 * Reads a game mode, checking the placement radius and the save file name as they are read, and
 * decides when two handles mean the same mode.
 */
#include "Definitions/GameMode.h"

#include "Runtime/Resources/AssetReader.h"
#include "Utils/DataFile.h"

bool GameMode::IsPlainFileName(const std::string& name) {
    return Utils::DataFile::IsPlainName(name);
}

// Two null handles are the same mode, one null and one set are not. Distinct objects match only
// through a non-empty resource path, so two modes built in code without a path stay different.
bool GameMode::Same(const std::shared_ptr<const GameMode>& a,
                    const std::shared_ptr<const GameMode>& b) {
    if (a == b) return true;
    return a && b && !a->ResourcePath().empty() && a->ResourcePath() == b->ResourcePath();
}

std::shared_ptr<GameMode> GameMode::Read(const Runtime::AssetReader& reader) {
    auto mode = std::make_shared<GameMode>();

    if (auto radius = reader.OptionalMember("cellsPlaceRadius")) {
        mode->cellsPlaceRadius = radius->AsInt();
        // Both bounds are included: 1 and 5 pass, 0 and 6 fail. Without the key the field keeps
        // its initial 1.
        if (mode->cellsPlaceRadius < MinPlaceRadius || mode->cellsPlaceRadius > MaxPlaceRadius)
            radius->Fail("the placement radius must be 1 to 5");
    }

    auto saveFile = reader.Member("saveFileName");
    mode->saveFileName = saveFile.AsString();
    if (!IsPlainFileName(mode->saveFileName))
        saveFile.Fail("\"" + mode->saveFileName +
                      "\" is not a plain file name (no folders, not empty)");

    mode->viewAdToContinue = reader.Bool("viewAdToContinue", false);
    const glm::vec4 colour = reader.Color("primaryColor", {1, 1, 1, 1});
    mode->primaryColor = {colour.r, colour.g, colour.b, colour.a};
    mode->leaderboardId = reader.String("leaderboardId", "");
    return mode;
}
