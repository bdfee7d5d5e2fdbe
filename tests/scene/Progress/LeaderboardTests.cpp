// The leaderboards in a scene over a fake game-services client: the sign-in order, the
// queries, what a new best does signed in and signed out, the rank views.
#include "Entities/UI/RankView.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Services/PlayGamesService.h"
#include "Services/StatisticService.h"
#include "Systems/PlayGamesSystem/LeaderboardController.h"
#include "Systems/PlayGamesSystem/PlayGamesSystem.h"
#include "Systems/PlayGamesSystem/PlayGamesViewSystem.h"
#include "support/FakeGameServicesClient.h"
#include "support/SceneTest.h"

namespace {

using Status = Runtime::GameServices::SignInStatus;

// Puts a fake client under the PlayGamesService singleton. The singleton outlives each test, so
// its sign-in state and boards are reset at the start, and the client is taken out again at the
// end.
class LeaderboardTest : public SceneTest {
protected:
    LeaderboardTest() {
        service.SetClient(&client);
        service.IsSignedIn = false;
        service.blitzLeaderboard = service.classicLeaderboard = nullptr;
    }
    ~LeaderboardTest() override {
        // Queued actions run first, while the client is still set and alive. Only then is it
        // detached, since it is destroyed right after this body.
        Runtime::MainThreadDispatcher::RunPending();
        service.SetClient(nullptr);
        service.IsSignedIn = false;
    }

    // A play-games system with both controllers under it, classic first.
    Systems::PlayGamesSystem& System() {
        auto& node = Create("PlayGamesSystem");
        Create("Classic", &node).AddComponent<Systems::ClassicLeaderboardController>();
        Create("Blitz", &node).AddComponent<Systems::BlitzLeaderboardController>();
        auto& system = node.AddComponent<Systems::PlayGamesSystem>();
        // Initialize comes last, when both controllers are already under the node.
        system.Initialize();
        return system;
    }

    FakeGameServicesClient client;
    Services::PlayGamesService& service = Services::PlayGamesService::Instance();
};

TEST_F(LeaderboardTest, AFailedSilentSignInFallsBackToTheManualOneThenLoadsBothBoards) {
    service.Load();
    Step(3);
    // One attempt of each kind: the manual sign-in follows the silent one because that failed.
    EXPECT_EQ(client.silentSignIns, 1);
    EXPECT_EQ(client.manualSignIns, 1);
    EXPECT_TRUE(service.IsSignedIn);
    EXPECT_TRUE(log.Contains("Setting filter value " + client.playerId));
    // Asserted because the next lines dereference a board.
    ASSERT_TRUE(service.classicLeaderboard && service.blitzLeaderboard);
    EXPECT_EQ(service.classicLeaderboard->userFilter, std::vector<std::string>{client.playerId});
    // The blitz board is loaded before the classic one, and the comparison holds that order fixed.
    EXPECT_EQ(client.loaded,
              (std::vector<std::string>{"leaderboard_blitz", "leaderboard_classic"}));

    // Signed in, a second load only loads.
    service.Load();
    Step(2);
    EXPECT_EQ(client.silentSignIns, 1);
    // Two boards from the first load and two from the second; no further sign-in took place.
    EXPECT_EQ(client.loaded.size(), 4u);
}

TEST_F(LeaderboardTest, AFailedManualSignInLeavesThePlayerSignedOutUntilTheNextTry) {
    client.manualStatus = Status::Canceled;
    auto& system = System();
    system.TryInitializePlayGames();
    Step(3);
    EXPECT_FALSE(service.IsSignedIn);
    EXPECT_TRUE(client.loaded.empty());
    client.manualStatus = Status::Success;
    system.TryInitializePlayGames();
    Step(3);
    EXPECT_TRUE(service.IsSignedIn);
    // The second try starts again from the silent sign-in and does not go straight to the manual
    // one.
    EXPECT_EQ(client.silentSignIns, 2);
}

TEST_F(LeaderboardTest, ANewBestSignedOutIsLoggedAndNotReported) {
    System();
    // The new best arrives as an event of the statistic service, so no controller is called
    // directly.
    Services::StatisticService::Instance().OnNewHighscoreSet.Raise(340);
    Step(2);
    EXPECT_TRUE(log.Contains("User is not sighed in! Could not set new highscore"));
    EXPECT_TRUE(client.reports.empty());
}

TEST_F(LeaderboardTest, ANewBestSignedInGoesToTheFirstControllerFound) {
    System();
    service.IsSignedIn = true;
    // The report is made to fail so that one test covers both the sending and the message about
    // its failure.
    client.reportSucceeds = false;
    Services::StatisticService::Instance().OnNewHighscoreSet.Raise(340);
    // Checked before any step: this line is logged as the event is raised, not when the client
    // answers.
    EXPECT_TRUE(log.Contains("Reported new highscore 340"));
    Step(2);
    ASSERT_EQ(client.reports.size(), 1u);
    // Exactly one report is sent although both controllers exist, and it goes to the classic board
    // because that controller was created first.
    EXPECT_EQ(client.reports[0],
              (std::pair<std::string, std::int64_t>{"leaderboard_classic", 340}));
    EXPECT_TRUE(log.Contains("Could not report new classic highscore"));
}

TEST_F(LeaderboardTest, AFailedLoadIsLoggedPerBoard) {
    client.loadSucceeds = false;
    service.Load();
    Step(3);
    // Both messages must appear, so a failed blitz load does not keep the classic one from being
    // tried.
    EXPECT_TRUE(log.Contains("Could not load blitz leaderboard"));
    EXPECT_TRUE(log.Contains("Could not load classic leaderboard"));
}

TEST_F(LeaderboardTest, OnlyARealRankReachesTheRankView) {
    auto& node = Create("PlayGames");
    auto& system = node.AddComponent<Systems::PlayGamesSystem>();
    auto& view = node.AddComponent<Systems::PlayGamesViewSystem>();
    auto& label = Create("Rank").AddComponent<Runtime::Text>();
    auto& rank = label.Owner().AddComponent<Entities::UI::RankView>();
    rank.label = &label;
    // The view passes the rank on through this handler, so the label changes only if a rank is
    // actually announced.
    view.OnClassicRankChange.Add([&](std::int32_t value) { rank.OnRankChanged(value); });
    system.Initialize();

    // No score at all and a rank of -1 both leave the label empty; only the rank of 3 is shown, as
    // "#3".
    struct Case {
        std::optional<Runtime::GameServices::ScoreEntry> score;
        std::string shown;
    };
    for (const Case& c :
         {Case{std::nullopt, ""}, Case{Runtime::GameServices::ScoreEntry{"", "", 0, -1}, ""},
          Case{Runtime::GameServices::ScoreEntry{"", "", 90, 3}, "#3"}}) {
        // Cleared for each case, so a text left from the previous one cannot pass as a result.
        label.text.clear();
        client.localScore = c.score;
        // The first pass signs in as well, while later ones only load; three steps are enough for
        // either.
        service.Load();
        Step(3);
        EXPECT_EQ(label.text, c.shown);
    }
}

TEST_F(LeaderboardTest, OpeningTheBlitzBoardSignedOutStartsTheSignInAndShowsAtOnce) {
    auto& node = Create("PlayGames");
    node.AddComponent<Systems::PlayGamesSystem>();
    auto& view = node.AddComponent<Systems::PlayGamesViewSystem>();
    view.ShowBlitzLeaderboard();
    // No step is taken before these checks, so the sign-in attempt and the display both happen
    // within the call itself, without one waiting for the other.
    EXPECT_EQ(client.silentSignIns, 1);
    EXPECT_EQ(client.shown, std::vector<std::string>{"leaderboard_blitz"});
}

}  // namespace
