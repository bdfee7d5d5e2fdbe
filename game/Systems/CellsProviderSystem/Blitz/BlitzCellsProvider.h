// The Blitz supply: no stock, a countdown instead. Once initialised the clock runs down
// with the scaled frame time (so it stands still while paused) and reports each new whole
// second left through OnTimeoutChange; it stops in the frame it reaches 0 or below, having
// reported 0 once by then, and only a continued game starts it again. Quest rewards add
// seconds; no quest tiles here.
//   provider.AddTime(10);   provider.OnTimeoutChange.Subscribe([](float left) { ... });
#pragma once

#include <cstdint>
#include <optional>

#include "Runtime/Core/Event.h"
#include "Services/ISessionSystemListener.h"
#include "Systems/CellsProviderSystem/ModeCellsProvider.h"
#include "Systems/GameContinueSystem/IGameContinueListener.h"
#include "Utils/Rx.h"

class BlitzCellsProvider : public ModeCellsProvider,
                           public ISessionSystemListener,
                           public IGameContinueListener {
public:
    // The whole seconds left, each time that number changes.
    Runtime::Event<float> OnTimeoutChange;

    // Switches quest tiles off, sets the full clock unless a saved game has set it, fills
    // the queue and starts the clock.
    void Initialize() override;
    // The countdown.
    void Update() override;

    Template PopCell() override { return Supply().PopCell(); }
    // This mode counts no tiles: nothing to report.
    void NotifyCellsCountChange() override {}
    // Adds seconds without reporting them (a running clock reports them next frame).
    void AddTime(std::int32_t seconds) { timeLeft += static_cast<float>(seconds); }

    float TimeLeft() const { return timeLeft; }
    float Timeout() const { return static_cast<float>(timeout); }
    bool IsActive() const { return isActive; }

    void OnSaving(Data::GameData& gameData) override;
    void OnLoaded(const Data::GameData& gameData) override;
    // Restarts the clock at the full time.
    void OnGameContinue() override;

    // Authored: the full clock in seconds.
    std::int32_t timeout = 60;

private:
    // -1 marks a clock that nothing has set yet.
    float timeLeft = -1;
    bool isActive = false;
    Utils::Rx<std::int32_t> timerCount{0};
    // The whole seconds last reported through OnTimeoutChange, if any.
    std::optional<std::int32_t> reported;
    bool timerSubscribed = false;
};
