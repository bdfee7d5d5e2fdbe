/*
 * Moves saved games between the mode's file and the live scene. Save serializes the board, lets
 * the session listeners add their parts, then writes the file; Load reads the file and broadcasts
 * the record back. The latest record stays in gameData until Clear drops it. The overloads without
 * a mode take it from GameModeService and throw when none is set.
 */
#include "Services/GameSessionService.h"

#include "Core/EngineBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Services/GameModeService.h"
#include "Services/ISessionSystemListener.h"
#include "Services/SettingsService.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"

namespace Services {

void GameSessionService::Initialized() { settingsService = &SettingsService::Instance(); }

std::filesystem::path GameSessionService::SaveFileOf(const GameMode& gameMode) {
    // The name is checked when the asset is read; a mode made in code is checked here, so
    // that no name can reach a file outside the data directory.
    if (!GameMode::IsPlainFileName(gameMode.SaveFileName()))
        throw Runtime::InvalidOperationError("Game mode " + gameMode.ToString() +
                                             " has no valid save file name");
    return Utils::GameDataLoader::GetPath(gameMode.SaveFileName());
}

// The returned reference relies on GameModeService still holding the mode, since the local pointer
// ends with this call.
const GameMode& GameSessionService::CurrentGameMode() {
    const GameModePtr mode = GameModeService::Instance().CurrentGameMode();
    if (!mode) throw Runtime::InvalidOperationError("There is no current game mode");
    return *mode;
}

bool GameSessionService::HasGameSession(const GameMode& gameMode) const {
    return Utils::DataFile::Exists(SaveFileOf(gameMode));
}

void GameSessionService::Save(const GameMode& gameMode) {
    // Resolved first, so an invalid file name throws before the tutorial check and before any
    // listener runs.
    const std::filesystem::path file = SaveFileOf(gameMode);
    // Returns before the board is looked up, so no board is needed during the tutorial and
    // gameData stays as it was.
    if (settingsService->TutorialEnabled()) {
        Runtime::Log::Info("Cannot save game, tutorial is enabled");
        return;
    }
    GridBehaviour* board = Core::EngineBehaviour::Get<IGridCreateSystem>().Grid();
    if (!board) throw Runtime::EmptyReferenceError("There is no board to save");

    auto saving = std::make_shared<Data::GameData>();
    saving->gridData = std::make_shared<GridData>(gridSerializer.Serialize(*board));
    // The stored record is the same object the listeners fill, so GameData() called during
    // OnSaving shows the record in progress, with the board already in it.
    gameData = saving;
    Core::EngineBehaviour::Instance()->GetEngine().Broadcast<ISessionSystemListener>(
        [&](ISessionSystemListener& listener) { listener.OnSaving(*saving); });
    // Written only after the broadcast, since the file must include what the listeners added.
    gameDataLoader.Save(*saving, gameMode.SaveFileName());
    Runtime::Log::Info("Game is saved to {0}", file.string());
}

void GameSessionService::Save() { Save(CurrentGameMode()); }

std::shared_ptr<const Data::GameData> GameSessionService::Load(const GameMode& gameMode) {
    gameData = gameDataLoader.LoadOrKeepAside(gameMode.SaveFileName());
    // Without an engine instance the record is still kept and returned, but no listener is told.
    if (gameData)
        if (Core::EngineBehaviour* engine = Core::EngineBehaviour::Instance())
            engine->GetEngine().Broadcast<ISessionSystemListener>(
                [&](ISessionSystemListener& listener) { listener.OnLoaded(*gameData); });
    return gameData;
}

void GameSessionService::Clear(const GameMode& gameMode) {
    const std::filesystem::path file = SaveFileOf(gameMode);
    // The held record is dropped whichever mode it came from; an invalid file name has already
    // thrown above and left it in place.
    gameData = nullptr;
    Utils::DataFile::Delete(file);
    Runtime::Log::Info("Deleted game session for {0}", gameMode);
}

void GameSessionService::Clear() { Clear(CurrentGameMode()); }

}  // namespace Services
