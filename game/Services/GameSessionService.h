// The saved games of the process (a service: created on first use, kept across scenes).
// A mode's saved game is the file named by its saveFileName in the data directory.
//   if (Services::GameSessionService::Instance().HasGameSession(*mode)) ...
#pragma once

#include <filesystem>

#include "Core/Service.h"
#include "Services/IGameSessionService.h"

namespace Services {

class GameSessionService : public Core::Service<GameSessionService>, public IGameSessionService {
public:
    // Whether the mode's save file exists (an empty file counts).
    bool HasGameSession(const GameMode& gameMode) const override;

    // The file that holds the mode's saved game.
    static std::filesystem::path SaveFileOf(const GameMode& gameMode);

private:
    friend class Core::Service<GameSessionService>;
    GameSessionService() = default;
};

}  // namespace Services
