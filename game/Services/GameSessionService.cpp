#include "Services/GameSessionService.h"

#include <system_error>

#include "Runtime/Core/Errors.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Services {

std::filesystem::path GameSessionService::SaveFileOf(const GameMode& gameMode) {
    // The name is checked when the asset is read; a mode made in code is checked here, so
    // that no name can reach a file outside the data directory.
    if (!GameMode::IsPlainFileName(gameMode.SaveFileName()))
        throw Runtime::InvalidOperationError("Game mode " + gameMode.ToString() +
                                             " has no valid save file name");
    return Runtime::StoragePaths::DataFile(gameMode.SaveFileName());
}

bool GameSessionService::HasGameSession(const GameMode& gameMode) const {
    std::error_code error;
    const std::filesystem::path file = SaveFileOf(gameMode);
    const auto status = std::filesystem::status(file, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace Services
