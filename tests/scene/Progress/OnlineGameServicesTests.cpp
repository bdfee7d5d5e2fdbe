// The online game-services client's side of the leaderboard protocol, over a scripted
// server: what each answer to a sign-in means, what the client sends, and a credentials file
// that cannot be read.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/OnlineGameServicesClient.h"
#include "support/TemporaryDirectory.h"

namespace {

using Runtime::GameServices::OnlineGameServicesClient;
using Runtime::GameServices::SignInStatus;

// Well-formed credentials for this client: a 32-character identifier and a 64-character token. The
// rejected registrations below each spoil one of the two.
const std::string PlayerId(32, 'a');
const std::string Token(64, 'b');
constexpr const char* Url = "http://scores.test";

// A client whose server answers from a script and notes what it was sent.
class ScriptedClient : public OnlineGameServicesClient {
public:
    explicit ScriptedClient(std::filesystem::path credentials)
        : OnlineGameServicesClient(Url, "Ada", std::move(credentials)) {}
    std::deque<Response> answers;
    std::vector<Request> sent;

protected:
    // Notes the request, then hands over the next scripted answer before returning. Once the
    // script has run out, a default Response is given instead. Answering inside the call is
    // deliberate pressure on the client, which must still hold back its own callback until the
    // dispatcher runs.
    void Send(Request request, Answered answered) override {
        sent.push_back(request);
        Response answer = answers.empty() ? Response{} : answers.front();
        if (!answers.empty()) answers.pop_front();
        answered(answer);
    }
};

class OnlineGameServicesTest : public testing::Test {
protected:
    // Although the scripted server answers at once, the status must still be unset when the
    // sign-in call returns; RunPending then delivers it.
    SignInStatus SignIn(ScriptedClient& client, bool manually) {
        std::optional<SignInStatus> status;
        const auto done = [&](SignInStatus value) { status = value; };
        manually ? client.SignInManually(done) : client.SignInSilently(done);
        EXPECT_FALSE(status.has_value()) << "answered inside the call";
        Runtime::MainThreadDispatcher::RunPending();
        return status.value_or(SignInStatus::Success);
    }
    // The temporary stream is flushed and closed at the end of the statement, so a client made
    // afterwards reads the complete text.
    void Store(const std::string& text) { std::ofstream(file) << text; }
    // Reads the whole file up to the default-constructed end iterator; a file that cannot be
    // opened gives an empty string.
    std::string Stored() const {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TemporaryDirectory folder;
    // Initialised from folder, which therefore has to be declared before it.
    std::filesystem::path file = folder.Path() / "game-services.json";
    Runtime::LogCapture log;
};

TEST_F(OnlineGameServicesTest, OnlyAWellFormedRegistrationSignsIn) {
    const std::string issued =
        nlohmann::json{{"playerId", PlayerId}, {"token", Token}, {"name", "Ada"}}.dump();
    struct Case {
        const char* what;
        OnlineGameServicesClient::Response answer;
        SignInStatus status;
    };
    // A Response here is the HTTP status, the body and the transport error. Status 0 with an error
    // text means that no answer came. A 201 alone is not enough: the body must parse and hold both
    // values in their proper form, so "../x" and the one-letter token fail.
    const std::vector<Case> cases{
        {"registered", {201, issued, ""}, SignInStatus::Success},
        {"no answer", {0, "", "Connection refused"}, SignInStatus::InternalError},
        {"refused", {400, R"({"error":"a name is needed"})", ""}, SignInStatus::InternalError},
        {"not JSON", {201, "<html>", ""}, SignInStatus::InternalError},
        {"an identifier that is no identifier",
         {201, nlohmann::json{{"playerId", "../x"}, {"token", Token}}.dump(), ""},
         SignInStatus::InternalError},
        {"a short token",
         {201, nlohmann::json{{"playerId", PlayerId}, {"token", "b"}}.dump(), ""},
         SignInStatus::InternalError},
    };
    for (const Case& c : cases) {
        // Without this, the file written by the "registered" case would still exist in the cases
        // after it, and their check that nothing was stored would fail.
        std::filesystem::remove(file);
        ScriptedClient client(file);
        client.answers = {c.answer};
        EXPECT_EQ(SignIn(client, true), c.status) << c.what;
        // One request per attempt, also after a failure: the client does not retry by itself.
        ASSERT_EQ(client.sent.size(), 1u) << c.what;
        EXPECT_EQ(client.sent[0].method, "POST");
        EXPECT_EQ(client.sent[0].path, "/v1/players");
        EXPECT_EQ(client.sent[0].body, R"({"name":"Ada"})");
        const bool signedIn = c.status == SignInStatus::Success;
        EXPECT_EQ(client.LocalPlayerId(), signedIn ? PlayerId : "") << c.what;
        EXPECT_EQ(std::filesystem::exists(file), signedIn) << c.what;
    }
    // Comes from the "no answer" case, whose third field is the reason quoted at the end of the
    // message.
    EXPECT_TRUE(
        log.Contains("The leaderboard server http://scores.test did not answer: "
                     "Connection refused"));
}

TEST_F(OnlineGameServicesTest, TheSilentSignInChecksTheKeptTokenWithItsServer) {
    // The credentials lie under the server's URL, so a token is looked up for the very server that
    // issued it.
    const std::string kept =
        nlohmann::json{{"servers", {{Url, {{"playerId", PlayerId}, {"token", Token}}}}}}.dump();
    struct Case {
        const char* what;
        int status;
        SignInStatus expected;
    };
    // A 401 is a definite no from the server and counts as not signed in, while 503 and 0 leave
    // the question open and are reported as errors.
    const std::vector<Case> cases{
        {"accepted", 200, SignInStatus::Success},
        {"unknown to the server", 401, SignInStatus::Canceled},
        {"the server's store is down", 503, SignInStatus::InternalError},
        {"no answer", 0, SignInStatus::InternalError},
    };
    for (const Case& c : cases) {
        // Written again for every case, so that none depends on what the one before did to the
        // file.
        Store(kept);
        ScriptedClient client(file);
        client.answers = {{c.status, nlohmann::json{{"playerId", PlayerId}}.dump(), ""}};
        EXPECT_EQ(SignIn(client, false), c.expected) << c.what;
        ASSERT_EQ(client.sent.size(), 1u);
        EXPECT_EQ(client.sent[0].path, "/v1/players/me");
        EXPECT_EQ(client.sent[0].authorization, "Bearer " + PlayerId + ":" + Token);
    }

    // Signed in, a report carries the token; signed out, nothing is sent.
    ScriptedClient client(file);
    // The answers are used up in order, the first by the sign-in and the second by the report. The
    // file is the one left by the "no answer" case, so a failed check must not have thrown the
    // kept token away.
    client.answers = {{200, "{}", ""}, {200, R"({"best":12})", ""}};
    ASSERT_EQ(SignIn(client, false), SignInStatus::Success);
    std::optional<bool> reported;
    client.ReportScore(12, "leaderboard_blitz", [&](bool ok) { reported = ok; });
    Runtime::MainThreadDispatcher::RunPending();
    EXPECT_EQ(reported, true);
    EXPECT_EQ(client.sent.back().path, "/v1/leaderboards/leaderboard_blitz/scores");
    EXPECT_EQ(client.sent.back().body, R"({"score":12})");
    EXPECT_EQ(client.sent.back().authorization, "Bearer " + PlayerId + ":" + Token);

    ScriptedClient signedOut(folder.Path() / "none.json");
    signedOut.ReportScore(12, "leaderboard_blitz", [&](bool ok) { reported = ok; });
    // With no credentials file there is nothing to check, so the sign-in ends as Canceled without
    // a request. The RunPending inside SignIn also delivers the report's answer, which turns
    // reported from true to false.
    EXPECT_EQ(SignIn(signedOut, false), SignInStatus::Canceled);
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(signedOut.sent.empty());
}

TEST_F(OnlineGameServicesTest, AnUnreadableSignInIsKeptAsideAndReplaced) {
    // Broken JSON counts as no sign-in. The file is moved aside under a numbered name, which keeps
    // its content and frees the original path for a new one.
    Store("{not json");
    ScriptedClient client(file);
    EXPECT_EQ(SignIn(client, false), SignInStatus::Canceled);
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "game-services.json.unreadable-1"));
    EXPECT_TRUE(log.Contains("The game-services sign-in cannot be read; it is kept as " +
                             (folder.Path() / "game-services.json.unreadable-1").string()));

    // The same client can go on to register, and the new token must land under the original file
    // name.
    client.answers = {{201, nlohmann::json{{"playerId", PlayerId}, {"token", Token}}.dump(), ""}};
    ASSERT_EQ(SignIn(client, true), SignInStatus::Success);
    EXPECT_EQ(nlohmann::json::parse(Stored())["servers"][Url]["token"], Token);
}

}  // namespace
