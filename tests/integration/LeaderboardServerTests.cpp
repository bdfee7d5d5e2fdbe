// The leaderboard server against a real Redis on the loopback address, reached by the
// game's own online client and by hand-made requests: players see each other's ranks, a
// report keeps each best, forged and oversized requests are refused, browsers get answers
// only on the allowed pages, and a bounded load of many clients loses no best score.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "Leaderboard/LeaderboardServer.h"
#include "Leaderboard/ScoreStore.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/HttpGameServicesClient.h"
#include "Runtime/GameServices/LeaderboardProtocol.h"
#include "support/RedisProcess.h"
#include "support/TemporaryDirectory.h"

namespace {

using Runtime::GameServices::HttpGameServicesClient;
using Runtime::GameServices::SignInStatus;
namespace Protocol = Runtime::GameServices::LeaderboardProtocol;

// The only origin AnyPort allows. The browser test also tries port 8001 on the same host, which
// must count as a different origin.
constexpr const char* GamePage = "http://127.0.0.1:8000";

// The server's default options on a free port of the loopback address, with one page that
// may call it from a browser.
Server::LeaderboardServer::Options AnyPort() {
    Server::LeaderboardServer::Options options;
    // Port 0 lets the system pick a free port; the real one is known from server.Port() after
    // Bind.
    options.port = 0;
    options.allowedOrigins = {GamePage};
    return options;
}

// Every test gets a fresh fixture, and so its own Redis, store, server thread and folder. The
// client's calls answer through callbacks, so the helpers below run the main thread's queue until
// the callback has stored its result, which makes each call look synchronous to the tests.
class LeaderboardServerTest : public testing::Test {
protected:
    LeaderboardServerTest() {
        // Binding comes before the thread starts, because the URL needs the chosen port. It is
        // also the point where throwing is still harmless: destroying a std::thread that is
        // running and not joined would end the whole process.
        if (!server.Bind()) throw std::runtime_error("the leaderboard server cannot bind");
        listening = std::thread([this] { server.Listen(); });
        url = "http://127.0.0.1:" + std::to_string(server.Port());
    }
    ~LeaderboardServerTest() override {
        // Stop lets Listen return; without it the join would wait forever. The thread must be
        // joined before the members are destroyed, since it uses `server`.
        server.Stop();
        listening.join();
    }

    // Runs the main thread's queue until `done` or ten seconds.
    static void WaitFor(const std::function<bool()>& done) {
        // A steady clock keeps the limit at ten seconds even if the system time is changed.
        // Running out of time is not reported here; callers see it because their optional is still
        // empty.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Runtime::MainThreadDispatcher::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    SignInStatus SignIn(HttpGameServicesClient& client, bool manually) {
        std::optional<SignInStatus> status;
        auto done = [&](SignInStatus value) { status = value; };
        manually ? client.SignInManually(done) : client.SignInSilently(done);
        WaitFor([&] { return status.has_value(); });
        // No answer in time becomes InternalError, so a silent server fails the expectation
        // instead of hanging the test.
        return status.value_or(SignInStatus::InternalError);
    }
    bool Report(HttpGameServicesClient& client, std::int64_t score) {
        std::optional<bool> reported;
        client.ReportScore(score, "leaderboard_classic", [&](bool ok) { reported = ok; });
        WaitFor([&] { return reported.has_value(); });
        // False means either that the client reported a failure or that no answer came in time.
        return reported.value_or(false);
    }
    std::int32_t RankOf(HttpGameServicesClient& client) {
        auto board = client.CreateLeaderboard();
        board->id = "leaderboard_classic";
        // The filter holds just this player, so the load asks for their own entry and not for the
        // top of the board.
        board->userFilter = {client.LocalPlayerId()};
        std::optional<bool> loaded;
        client.LoadScores(board, [&](bool ok) { loaded = ok; });
        WaitFor([&] { return loaded.has_value(); });
        // -2 marks a load that failed, timed out or brought no local score. It is kept apart from
        // -1, the rank of a signed-in player without a score.
        return loaded.value_or(false) && board->localUserScore ? board->localUserScore->rank : -2;
    }

    // The order of these members matters: the store needs the port of a running Redis and the
    // server needs the store. Destruction runs in reverse, so the server goes first and Redis
    // outlives the store's connections.
    RedisProcess redis;
    Server::ScoreStore store{{"127.0.0.1", redis.Port(), ""}};
    Server::LeaderboardServer server{AnyPort(), store};
    std::thread listening;
    std::string url;
    TemporaryDirectory folder;
};

TEST_F(LeaderboardServerTest, TwoPlayersSignInReportAndSeeEachOthersRanks) {
    // Each client has its own credentials file; sharing one would make both the same player at
    // this server.
    HttpGameServicesClient ada(url, folder.Path() / "ada.json");
    HttpGameServicesClient bob(url, folder.Path() / "bob.json");
    // No credentials yet: the silent sign-in is cancelled; the manual one registers.
    EXPECT_EQ(SignIn(ada, false), SignInStatus::Canceled);
    ASSERT_EQ(SignIn(ada, true), SignInStatus::Success);
    ASSERT_EQ(SignIn(bob, true), SignInStatus::Success);
    EXPECT_NE(ada.LocalPlayerId(), bob.LocalPlayerId());
    EXPECT_EQ(RankOf(ada), -1);

    EXPECT_TRUE(Report(ada, 300));
    EXPECT_TRUE(Report(bob, 450));
    // Ranks start at 1 for the highest score: 450 puts Bob first and Ada's 300 second.
    EXPECT_EQ(RankOf(ada), 2);
    EXPECT_EQ(RankOf(bob), 1);
    // A lower report keeps the best.
    EXPECT_TRUE(Report(bob, 100));
    // Asked of the store directly, so the check does not depend on what the client remembers.
    EXPECT_EQ(store.Entry("leaderboard_classic", bob.LocalPlayerId()).value, 450);

    // The credentials are the user's only, and a new client signs in silently with them.
    struct stat info {};
    ASSERT_EQ(::stat((folder.Path() / "ada.json").c_str(), &info), 0);
    // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A new object has no sign-in in memory, so a silent success can only come from the file.
    HttpGameServicesClient again(url, folder.Path() / "ada.json");
    EXPECT_EQ(SignIn(again, false), SignInStatus::Success);
    EXPECT_EQ(again.LocalPlayerId(), ada.LocalPlayerId());
}

// A token goes only to the server that issued it: the same file signs in again at that server
// (named with or without a final '/'), but not at another address; a file of the time before
// credentials were kept per server is taken up by the server that accepts it.
TEST_F(LeaderboardServerTest, CredentialsAreKeptPerServer) {
    const std::filesystem::path file = folder.Path() / "game-services.json";
    HttpGameServicesClient first(url, file);
    ASSERT_EQ(SignIn(first, true), SignInStatus::Success);
    HttpGameServicesClient slash(url + "/", file);
    EXPECT_EQ(SignIn(slash, false), SignInStatus::Success);
    EXPECT_EQ(slash.LocalPlayerId(), first.LocalPlayerId());

    // The same server under another name is another server: its own sign-in, and the first
    // one is kept beside it.
    const std::string other = "http://localhost:" + std::to_string(server.Port());
    // "localhost" reaches the same running server, but credentials go by the address as written.
    // The silent sign-in therefore finds none, and the manual one registers a second player.
    HttpGameServicesClient elsewhere(other, file);
    EXPECT_EQ(SignIn(elsewhere, false), SignInStatus::Canceled);
    ASSERT_EQ(SignIn(elsewhere, true), SignInStatus::Success);
    EXPECT_NE(elsewhere.LocalPlayerId(), first.LocalPlayerId());
    // Signing in as the first player again shows that the second sign-in added an entry to the
    // file and did not overwrite the first.
    HttpGameServicesClient back(url, file);
    EXPECT_EQ(SignIn(back, false), SignInStatus::Success);
    EXPECT_EQ(back.LocalPlayerId(), first.LocalPlayerId());

    // Created straight in the store, so the hand-written file below holds a valid token although
    // no client ever signed in with it.
    const auto player = store.CreatePlayer("Old");
    const std::filesystem::path old = folder.Path() / "old.json";
    {
        // The block closes the stream, so the text is on disk before the client opens the file.
        std::ofstream stream(old);
        stream << nlohmann::json{{"playerId", player.playerId}, {"token", player.token}}.dump();
    }
    HttpGameServicesClient legacy(url, old);
    ASSERT_EQ(SignIn(legacy, false), SignInStatus::Success);
    EXPECT_EQ(legacy.LocalPlayerId(), player.playerId);
    std::ifstream stream(old);
    const auto kept = nlohmann::json::parse(stream);
    // The silent sign-in must have rewritten the file: the credentials now sit under "servers",
    // keyed by the URL, and the token at the top level is gone.
    EXPECT_EQ(kept["servers"][url]["playerId"], player.playerId);
    EXPECT_FALSE(kept.contains("token"));
}

TEST_F(LeaderboardServerTest, ForgedMalformedAndOversizedRequestsAreRefused) {
    // Eve sends the requests; Vic is the player she tries to report for, and Vic's missing score
    // is checked at the end.
    const auto player = store.CreatePlayer("Eve");
    const auto victim = store.CreatePlayer("Vic");
    httplib::Client http(url);
    const auto post = [&](const std::string& path, const std::string& authorization,
                          const std::string& body) {
        httplib::Headers headers;
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        auto result = http.Post(path.c_str(), headers, body, "application/json");
        // -1 stands for no HTTP answer. It matches no expected status, so a dropped connection
        // shows up as a failed case and not as a null dereference.
        return result ? result->status : -1;
    };
    const std::string scores = "/v1/leaderboards/leaderboard_classic/scores";
    struct Case {
        const char* what;
        std::string path, authorization, body;
        int status;
    };
    const std::string own = Protocol::AuthorizationValue(player.playerId, player.token);
    const std::vector<Case> cases{
        {"no token", scores, "", R"({"score": 10})", 401},
        {"another player's id with one's own token", scores,
         Protocol::AuthorizationValue(victim.playerId, player.token), R"({"score": 10})", 401},
        {"a made-up token", scores,
         Protocol::AuthorizationValue(victim.playerId, std::string(64, 'a')), R"({"score": 10})",
         401},
        {"a negative score", scores, own, R"({"score": -1})", 400},
        {"a score past 32 bits", scores, own, R"({"score": 4294967296})", 400},
        {"a fractional score", scores, own, R"({"score": 1.5})", 400},
        {"not JSON", scores, own, "score=10", 400},
        {"an unknown leaderboard", "/v1/leaderboards/other/scores", own, R"({"score": 10})", 404},
        {"an oversized body", scores, own, std::string(Protocol::MaxBodyBytes + 1, ' '), 413},
        {"a name with a control character", "/v1/players", "", "{\"name\": \"a\\u0007b\"}", 400},
        {"a name too long", "/v1/players", "", R"({"name": ")" + std::string(33, 'n') + "\"}", 400},
        {"a valid report", scores, own, R"({"score": 10})", 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(post(c.path, c.authorization, c.body), c.status) << c.what;
    // A status alone would not prove that nothing was stored; rank -1 shows that the forged
    // reports left no score.
    EXPECT_EQ(store.Entry("leaderboard_classic", victim.playerId).rank, -1);

    auto bigTop = http.Get("/v1/leaderboards/leaderboard_classic?top=1000");
    ASSERT_TRUE(bigTop);
    EXPECT_EQ(bigTop->status, 400);
    // %27 is an encoded apostrophe. The answer must be 400, not an empty list for an unknown
    // player.
    auto badPlayers = http.Get("/v1/leaderboards/leaderboard_classic?players=x%27;DROP");
    ASSERT_TRUE(badPlayers);
    EXPECT_EQ(badPlayers->status, 400);
}

// A browser asks first whether a page may send the game's requests (the preflight), and then
// shows the page an answer only when the server allows the page's origin.
TEST_F(LeaderboardServerTest, BrowsersGetAnswersOnlyOnTheAllowedPages) {
    httplib::Client http(url);
    const std::string scores = "/v1/leaderboards/leaderboard_classic/scores";
    struct Case {
        const char* what;
        const char* method;
        std::string path;
        std::string origin;
        int status;
        bool allowed;
    };
    // The status is the same for allowed and other origins, 204 for a preflight and 200 for a
    // load. Only the headers differ, because it is the browser that withholds the answer from the
    // page.
    const std::vector<Case> cases{
        {"the game's page asks to report", "OPTIONS", scores, GamePage, 204, true},
        {"the game's page asks to sign in", "OPTIONS", "/v1/players", GamePage, 204, true},
        {"the game's page loads a leaderboard", "GET", "/v1/leaderboards/leaderboard_classic",
         GamePage, 200, true},
        {"another port asks to report", "OPTIONS", scores, "http://127.0.0.1:8001", 204, false},
        {"another site asks to sign in", "OPTIONS", "/v1/players", "https://example.org", 204,
         false},
        {"another site loads a leaderboard", "GET", "/v1/leaderboards/leaderboard_classic",
         "https://example.org", 200, false},
        {"a game's client without a page", "GET", "/v1/leaderboards/leaderboard_classic", "", 200,
         false},
    };
    for (const Case& c : cases) {
        httplib::Headers headers;
        if (!c.origin.empty()) headers.emplace("Origin", c.origin);
        // Only a starting value; both branches below assign the real result.
        httplib::Result result{nullptr, httplib::Error::Unknown};
        // Both sides would be char pointers without the std::string, and == would then compare
        // addresses instead of text.
        if (std::string(c.method) == "OPTIONS") {
            // These are the headers a browser sends in a preflight. Reporting needs one because it
            // carries an Authorization header and a JSON body.
            headers.emplace("Access-Control-Request-Method", "POST");
            headers.emplace("Access-Control-Request-Headers", "authorization,content-type");
            result = http.Options(c.path.c_str(), headers);
        } else {
            result = http.Get(c.path.c_str(), headers);
        }
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what;
        // A missing header reads as an empty string, so expecting "" means that no permission was
        // sent.
        EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"),
                  c.allowed ? c.origin : "")
            << c.what;
        // Needed on refused answers too: a cache that ignored the origin could hand one page the
        // answer made for another.
        EXPECT_EQ(result->get_header_value("Vary"), "Origin") << c.what;
        const std::string methods = result->get_header_value("Access-Control-Allow-Methods");
        const std::string allowedHeaders = result->get_header_value("Access-Control-Allow-Headers");
        if (c.allowed && std::string(c.method) == "OPTIONS") {
            EXPECT_NE(methods.find("POST"), std::string::npos) << c.what;
            EXPECT_NE(methods.find("GET"), std::string::npos) << c.what;
            EXPECT_NE(allowedHeaders.find("Authorization"), std::string::npos) << c.what;
            EXPECT_NE(allowedHeaders.find("Content-Type"), std::string::npos) << c.what;
        } else if (!c.allowed) {
            EXPECT_EQ(methods, "") << c.what;
            EXPECT_EQ(allowedHeaders, "") << c.what;
        }
    }
}

// 50 clients, 200 reports each, on the loopback address: every player's best survives.
TEST_F(LeaderboardServerTest, ABoundedLoadLosesNoBestScore) {
    constexpr int Clients = 50;
    constexpr int ReportsEach = 200;
    // The players are registered before the clock starts, so the measured time covers reports
    // only.
    std::vector<Server::ScoreStore::NewPlayer> players;
    for (int i = 0; i < Clients; ++i)
        players.push_back(store.CreatePlayer("Load" + std::to_string(i)));
    // Thread i touches only best[i] and latencies[i], and the outer vectors are not resized while
    // threads run, so they need no lock. `failures` is shared by all threads and is therefore
    // atomic.
    std::vector<std::int64_t> best(Clients, 0);
    std::vector<std::vector<double>> latencies(Clients);
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int i = 0; i < Clients; ++i) {
        // `i` is captured by value because the loop changes it while threads run. The rest can be
        // captured by reference, as it outlives the join below.
        threads.emplace_back([&, i] {
            httplib::Client http(url);
            // Seeding with the client's number gives each client the same scores on every run, so
            // a failure can be repeated.
            std::mt19937 random(static_cast<std::uint32_t>(i));
            const httplib::Headers headers{
                {"Authorization",
                 Protocol::AuthorizationValue(players[i].playerId, players[i].token)}};
            for (int r = 0; r < ReportsEach; ++r) {
                const std::int64_t score = random() % 100000;
                // Recorded before sending, so the expected best includes a report that fails;
                // `failures` shows that case separately.
                best[i] = std::max(best[i], score);
                const auto sent = std::chrono::steady_clock::now();
                auto result =
                    http.Post("/v1/leaderboards/leaderboard_blitz/scores", headers,
                              "{\"score\": " + std::to_string(score) + "}", "application/json");
                latencies[i].push_back(std::chrono::duration<double, std::milli>(
                                           std::chrono::steady_clock::now() - sent)
                                           .count());
                if (!result || result->status != 200) ++failures;
            }
        });
    }
    // Everything the threads wrote may be read only after these joins.
    for (std::thread& thread : threads) thread.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(failures.load(), 0);
    // Scores arrive in no particular order, so a store that merely kept the latest one would fail
    // here for nearly every player.
    for (int i = 0; i < Clients; ++i)
        EXPECT_EQ(store.Entry("leaderboard_blitz", players[i].playerId).value, best[i]) << i;

    std::vector<double> all;
    for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
    std::sort(all.begin(), all.end());
    // With 50 × 200 = 10000 samples this is index 9900 of the sorted times, leaving 99 samples
    // after it. The figures are printed for information and have no limit to pass.
    const double p99 = all[static_cast<std::size_t>(all.size() * 0.99)];
    std::printf("Load: %d reports in %.2f s, %.0f reports/s, p99 latency %.2f ms\n",
                Clients * ReportsEach, seconds, Clients * ReportsEach / seconds, p99);
}

}  // namespace
