// The saved games of the process (a service: created on first use, kept across scenes).
// A mode's saved game is the file named by its saveFileName in the data directory. Save
// writes the running game: the board, then what every ISessionSystemListener of the
// scene adds; Load reads it back and hands it to the same systems; Clear deletes it.
//   auto& sessions = Services::GameSessionService::Instance();
//   if (sessions.HasGameSession(*mode)) sessions.Load(*mode);   // GridCreateSystem does
#pragma once

#include <filesystem>
#include <memory>

#include "Core/Service.h"
#include "Services/GridSerializer.h"
#include "Services/IGameSessionService.h"
#include "Utils/GameDataLoader.h"

namespace Services {

class ISettingsService;

class GameSessionService : public Core::Service<GameSessionService>, public IGameSessionService {
public:
    // Whether the mode's save file exists (an empty file counts).
    bool HasGameSession(const GameMode& gameMode) const override;
    // Writes the running game to the mode's file, replacing the old one; while the
    // tutorial is on, logs "Cannot save game, tutorial is enabled" and writes nothing.
    // Needs the live game scene (its board); errors of the file pass to the caller.
    void Save(const GameMode& gameMode) override;
    void Save() override;
    // The mode's saved game, handed to every ISessionSystemListener of the live scene in
    // system order; null, and no listener told, when there is none. A file that cannot be
    // used is kept aside under a new name with one error line and counts as none.
    std::shared_ptr<const Data::GameData> Load(const GameMode& gameMode) override;
    // Forgets the record and deletes the mode's file (none is no error); logs
    // "Deleted game session for <mode>".
    void Clear(const GameMode& gameMode) override;
    void Clear() override;

    // The record last saved or loaded; null after Clear and before either.
    std::shared_ptr<const Data::GameData> GameData() const { return gameData; }

    // The file that holds the mode's saved game; a name that would reach outside the
    // data directory is an InvalidOperationError.
    static std::filesystem::path SaveFileOf(const GameMode& gameMode);

    // The settings to ask about the tutorial; the process-wide ones unless set (tests).
    void UseSettings(ISettingsService* settings) { settingsService = settings; }

private:
    friend class Core::Service<GameSessionService>;
    GameSessionService() = default;
    void Initialized() override;
    static const GameMode& CurrentGameMode();

    GridSerializer gridSerializer;
    Utils::GameDataLoader gameDataLoader;
    ISettingsService* settingsService = nullptr;
    std::shared_ptr<const Data::GameData> gameData;
};

}  // namespace Services
