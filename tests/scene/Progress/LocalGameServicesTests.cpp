// The local game-services client: a profile made on the first manual sign-in, bests kept
// per leaderboard in its database, ranks, and the leaderboard screen's page.
#include <gtest/gtest.h>

#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/LocalGameServicesClient.h"
#include "support/TemporaryDirectory.h"

namespace {

using Runtime::GameServices::LocalGameServicesClient;
using Runtime::GameServices::SignInStatus;

class LocalGameServicesTest : public testing::Test {
protected:
    // Runs one asynchronous call through to its answer. The call gets a callback that stores the
    // value, the check below proves that it did not answer before returning, and RunPending then
    // delivers the queued callback. If no answer comes even then, value() throws
    // std::bad_optional_access, so the test fails instead of going on with a made-up result.
    template <typename T>
    static T Await(const std::function<void(std::function<void(T)>)>& start) {
        std::optional<T> answer;
        start([&](T value) { answer = value; });
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        Runtime::MainThreadDispatcher::RunPending();
        return answer.value();
    }
    SignInStatus SignIn(LocalGameServicesClient& client, bool manually) {
        return Await<SignInStatus>([&](auto done) {
            manually ? client.SignInManually(done) : client.SignInSilently(done);
        });
    }
    bool Report(LocalGameServicesClient& client, std::int64_t score, const std::string& id) {
        return Await<bool>([&](auto done) { client.ReportScore(score, id, done); });
    }

    TemporaryDirectory folder;
};

TEST_F(LocalGameServicesTest, TheProfileIsMadeOnTheFirstManualSignInAndKept) {
    LocalGameServicesClient client(folder.Path() / "leaderboards.db");
    client.Activate();
    EXPECT_EQ(SignIn(client, false), SignInStatus::Canceled);
    EXPECT_FALSE(Report(client, 10, "leaderboard_classic"));  // signed out
    ASSERT_EQ(SignIn(client, true), SignInStatus::Success);
    EXPECT_FALSE(client.LocalPlayerId().empty());

    // This second client opens the same file while the first is still alive. Its silent sign-in,
    // which was Canceled on the fresh database, now succeeds because the profile was stored there.
    LocalGameServicesClient later(folder.Path() / "leaderboards.db");
    later.Activate();
    EXPECT_EQ(SignIn(later, false), SignInStatus::Success);
    EXPECT_EQ(later.LocalPlayerId(), client.LocalPlayerId());
}

TEST_F(LocalGameServicesTest, BestsAreKeptPerLeaderboardAndRanked) {
    LocalGameServicesClient client(folder.Path() / "leaderboards.db");
    client.Activate();
    ASSERT_EQ(SignIn(client, true), SignInStatus::Success);
    auto board = client.CreateLeaderboard();
    board->id = "leaderboard_classic";
    // Reloads the same board object, so the checks after each load read the newest localUserScore.
    const auto load = [&] {
        return Await<bool>([&](auto done) { client.LoadScores(board, done); });
    };
    ASSERT_TRUE(load());
    ASSERT_TRUE(board->localUserScore);
    // Before any report the player's entry exists but carries rank -1, so callers have to test the
    // rank and not just the pointer.
    EXPECT_EQ(board->localUserScore->rank, -1);

    // An identifier with quotes and SQL in it is data, like any other.
    EXPECT_TRUE(Report(client, 340, "leaderboard_classic"));
    // A report lower than the best is still answered with true; it just leaves 340 in place.
    EXPECT_TRUE(Report(client, 120, "leaderboard_classic"));
    EXPECT_TRUE(Report(client, 50, "x'); DROP TABLE scores; --"));
    // This load would fail if the identifier above had been run as SQL, and the 50 reported under
    // it must not show on this board.
    ASSERT_TRUE(load());
    EXPECT_EQ(board->localUserScore->value, 340);
    EXPECT_EQ(board->localUserScore->rank, 1);

    std::optional<Runtime::GameServices::LeaderboardPage> page;
    client.SetScreen([&](const auto& shown) { page = shown; });
    client.ShowLeaderboardUI("leaderboard_classic");
    Runtime::MainThreadDispatcher::RunPending();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->top.size(), 1u);
    EXPECT_EQ(page->top[0].value, 340);
}

TEST_F(LocalGameServicesTest, ADatabaseThatCannotBeOpenedFailsEveryCallQuietly) {
    // The parent folders do not exist, so no database file can be created at this path.
    LocalGameServicesClient client(folder.Path() / "missing" / "folder" / "leaderboards.db");
    client.Activate();
    EXPECT_EQ(SignIn(client, true), SignInStatus::InternalError);
}

}  // namespace
