// Scene component for authored bindings to the statistics: it forwards every operation to
// the service. With `gameMode` authored it makes that the mode being played when it is
// created (a Creative game authors none, so nothing of it is counted).
#pragma once

#include <memory>

#include "Runtime/Scene/Component.h"
#include "Services/IStatisticService.h"
#include "Services/StatisticService.h"

namespace Services {

class StatisticFacade : public Runtime::Component, public IStatisticService {
public:
    // Authored: the statistics of the mode this scene plays; null for an unscored mode.
    std::shared_ptr<const StatisticGameMode> gameMode;
    bool setGameModeOnCreate = false;

    void OnCreated() override {
        if (setGameModeOnCreate) CurrentGameMode(gameMode);
    }

    void CurrentGameMode(std::shared_ptr<const StatisticGameMode> mode) override {
        StatisticService::Instance().CurrentGameMode(std::move(mode));
    }
    void CollectScoreData(std::uint32_t value) override {
        StatisticService::Instance().CollectScoreData(value);
    }
    void CollectHexesData(std::uint32_t value) override {
        StatisticService::Instance().CollectHexesData(value);
    }
    void IncreaseGameCount() override { StatisticService::Instance().IncreaseGameCount(); }
    void LoadData() override { StatisticService::Instance().LoadData(); }
    void SaveData() override { StatisticService::Instance().SaveData(); }
};

}  // namespace Services
