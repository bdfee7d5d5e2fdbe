#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"

#include <cmath>

#include "Data/GameData.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Time.h"

namespace {

// Whether the clock still holds the "not set" mark, within a relative tolerance.
bool IsUnset(float timeLeft) {
    constexpr float unset = -1;
    return std::fabs(timeLeft - unset) <= 1e-6f * std::fabs(unset);
}

}  // namespace

void BlitzCellsProvider::Initialize() {
    Supply().SetQuestsEnabled(false);
    if (IsUnset(timeLeft)) timeLeft = static_cast<float>(timeout);
    if (!timerSubscribed) {
        timerCount.OnChange.Subscribe([this](std::int32_t count) {
            reported = count;
            OnTimeoutChange.Raise(static_cast<float>(count));
        });
        timerSubscribed = true;
    }
    FillQueue();
    isActive = true;
}

void BlitzCellsProvider::Update() {
    if (!isActive) return;
    timeLeft -= Runtime::Time::DeltaTime();
    if (timeLeft <= 0) {
        isActive = false;
        // A clock that ran out without telling 0 (a frame that took the last whole second
        // and more, or a game resumed with no time left) tells it now, once, so that the
        // game ends.
        if (reported != 0) timerCount.Set(0, false);
        return;
    }
    timerCount.Set(static_cast<std::int32_t>(std::floor(timeLeft)));
}

void BlitzCellsProvider::OnSaving(Data::GameData& gameData) {
    gameData.timeLeft = static_cast<std::int32_t>(std::floor(timeLeft));
    Runtime::Log::Info("Saved blitz cells provider data, time left: {0}", timeLeft);
}

void BlitzCellsProvider::OnLoaded(const Data::GameData& gameData) {
    timeLeft = static_cast<float>(gameData.timeLeft);
    timerCount.Set(gameData.timeLeft);
    Runtime::Log::Info("Loaded blitz cells provider data, time left: {0}", timeLeft);
}

void BlitzCellsProvider::OnGameContinue() {
    isActive = true;
    timeLeft = static_cast<float>(timeout);
    timerCount.Set(timeout);
}
