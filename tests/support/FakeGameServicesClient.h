// A game-services client for tests: sign-in answers, load results and reports are set by
// the test, every callback still arrives on the main thread in a later frame, and what the
// game asked for is recorded.
#pragma once

#include <string>
#include <vector>

#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/GameServicesClient.h"

// Each request is recorded at once, then answered with the value its field holds at that moment.
// Set the fields before the game acts: changing them later does not alter an answer already
// queued.
class FakeGameServicesClient : public Runtime::GameServices::GameServicesClient {
public:
    using SignInStatus = Runtime::GameServices::SignInStatus;
    using Leaderboard = Runtime::GameServices::Leaderboard;

    void Activate() override { ++activations; }
    void SignInSilently(SignInDone done) override {
        ++silentSignIns;
        Answer(std::move(done), silentStatus);
    }
    void SignInManually(SignInDone done) override {
        ++manualSignIns;
        Answer(std::move(done), manualStatus);
    }
    std::string LocalPlayerId() const override { return playerId; }
    void LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) override {
        loaded.push_back(leaderboard->id);
        // Written before the answer is queued, so the callback finds the score in place. A failed
        // load leaves the leaderboard's score untouched.
        if (loadSucceeds) leaderboard->localUserScore = localScore;
        Answer(std::move(done), loadSucceeds);
    }
    void ReportScore(std::int64_t score, const std::string& id, Done done) override {
        // Recorded whatever the outcome, so a test can also count reports that were answered with
        // a failure.
        reports.push_back({id, score});
        Answer(std::move(done), reportSucceeds);
    }
    void ShowLeaderboardUI(const std::string& id) override { shown.push_back(id); }

    // By default the player starts signed out and gets in only by a manual sign-in.
    SignInStatus silentStatus = SignInStatus::Canceled;
    SignInStatus manualStatus = SignInStatus::Success;
    bool loadSucceeds = true;
    bool reportSucceeds = true;
    std::optional<Runtime::GameServices::ScoreEntry> localScore;
    std::string playerId = "0123456789abcdef0123456789abcdef";

    int activations = 0, silentSignIns = 0, manualSignIns = 0;
    std::vector<std::string> loaded, shown;
    std::vector<std::pair<std::string, std::int64_t>> reports;

private:
    template <typename Callback, typename Value>
    static void Answer(Callback done, Value value) {
        // The callback and a copy of the value travel with the queued call, which does not refer
        // to the client.
        Runtime::MainThreadDispatcher::Enqueue([done = std::move(done), value] { done(value); });
    }
};
