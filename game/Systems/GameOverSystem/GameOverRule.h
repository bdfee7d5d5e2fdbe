// The shape of a mode's game-over rule: a system that hears one report of its mode's tile
// supply (the stock after a placement, the clock's whole seconds) and ends the game on a
// report of 0 or less. A rule names the provider it watches and the report it hears:
//   ClassicCellsProvider* WatchedProvider() const override { return classicCellsProvider.Get(); }
//   Runtime::Event<std::int32_t>& Reports(ClassicCellsProvider& p) override {
//       return p.OnCellsCountChange;
//   }
#pragma once

#include <optional>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Scene/Object.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"

template <typename Provider, typename Value>
class GameOverRule : public Core::System {
public:
    // Subscribes to the provider's report; a rule without a provider is an empty reference.
    void Initialize() override {
        Provider* watched = WatchedProvider();
        if (!watched)
            throw Runtime::EmptyReferenceError(ToString() + " has no tile supply to watch");
        subscription = Reports(*watched).Subscribe([this](Value value) {
            if (value <= 0) gameOverSystem->EndGame();
        });
        subscribed = watched;
    }

    void OnDestroyed() override {
        if (Provider* watched = subscribed.Get(); watched && subscription)
            Reports(*watched).Unsubscribe(*subscription);
    }

protected:
    virtual Provider* WatchedProvider() const = 0;
    virtual Runtime::Event<Value>& Reports(Provider& provider) = 0;

    Core::Dependency<IGameOverSystem> gameOverSystem{this};

private:
    Runtime::Ref<Provider> subscribed;
    std::optional<Runtime::SubscriptionHandle> subscription;
};
