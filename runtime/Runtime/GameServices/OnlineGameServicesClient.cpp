/*
 * Each call becomes one protocol request, which the subclass's Send carries and whose answer is
 * turned into a callback value. Results known without asking the server go through DeliverLater
 * and the rest through Exchange, so both kinds reach the caller from the main-thread queue. The
 * two sign-ins fill the shared session, and the credentials file is what the silent one starts
 * from. ReportScore needs a signed-in session; LoadScores and ShowLeaderboardUI also work without
 * one.
 */
#include "Runtime/GameServices/OnlineGameServicesClient.h"

#include <exception>
#include <optional>
#include <vector>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/LeaderboardProtocol.h"
#include "Runtime/Storage/StorageFiles.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Runtime::GameServices {

namespace Protocol = LeaderboardProtocol;

namespace {

// The JSON object of an answer with the expected status, else nothing.
std::optional<nlohmann::json> Answer(const std::string& body, int status, int expected) {
    if (status != expected) return std::nullopt;
    // The last argument turns parse exceptions off, so a malformed body gives a discarded value.
    // Arrays and bare values are refused too, because the callers look fields up by name.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// For a result that needs no request. Queuing it gives the caller the same order as a real answer:
// the call returns first, the callback comes after. An empty callback queues nothing.
template <typename Callback, typename Value>
void DeliverLater(Callback done, Value value) {
    if (done) MainThreadDispatcher::Enqueue([done = std::move(done), value] { done(value); });
}

// A server named with or without a final '/' is the same server.
std::string WithoutFinalSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

OnlineGameServicesClient::OnlineGameServicesClient(std::string serverUrl, std::string playerName,
                                                   std::filesystem::path credentials)
    : serverUrl(WithoutFinalSlash(std::move(serverUrl))),
      playerName(Protocol::IsPlayerName(playerName) ? std::move(playerName) : "Player"),
      credentialsPath(std::move(credentials)) {}

bool OnlineGameServicesClient::IsValidLeaderboardId(const std::string& id) {
    return Protocol::IsLeaderboardId(id);
}

void OnlineGameServicesClient::Exchange(Request request,
                                        std::function<void(const Response&)> then) {
    // The answer may come on another thread or after the client is gone, so this callback carries
    // only copies and a weak reference to the session. `then` may capture `this` because it runs
    // only after the session was found alive.
    Send(std::move(request), [weak = std::weak_ptr(session), url = serverUrl,
                              then = std::move(then)](Response response) {
        MainThreadDispatcher::Enqueue([weak, url, then, response = std::move(response)] {
            // The client lives while its session does: both end on the main thread.
            if (!weak.lock()) return;
            // Logged here for all requests alike. `then` still runs, so the caller's callback gets
            // its failure.
            if (response.status == 0)
                Log::Error("The leaderboard server {0} did not answer: {1}", url, response.error);
            then(response);
        });
    });
}

std::filesystem::path OnlineGameServicesClient::CredentialsPath() const {
    return credentialsPath.empty() ? StoragePaths::DataFile(CredentialsFileName) : credentialsPath;
}

nlohmann::json OnlineGameServicesClient::ReadCredentialsFile() const {
    const std::filesystem::path path = CredentialsPath();
    try {
        const auto text = StorageFiles::Read(path);
        if (!text) return nlohmann::json::object();
        auto json = nlohmann::json::parse(*text, nullptr, false);
        // A discarded value is not an object either, so this one test covers both invalid JSON and
        // valid JSON of another kind.
        if (json.is_object()) return json;
        // Keep writes the whole file anew, so the unreadable content is put aside before that can
        // replace it.
        if (const auto aside = StorageFiles::KeepAside(path, "unreadable"))
            Log::Error("The game-services sign-in cannot be read; it is kept as {0}",
                       aside->string());
    } catch (const std::exception& error) {
        Log::Error("Could not read the game-services sign-in: {0}", std::string(error.what()));
    }
    return nlohmann::json::object();
}

OnlineGameServicesClient::Credentials OnlineGameServicesClient::StoredCredentials(
    bool& legacy) const {
    const nlohmann::json file = ReadCredentialsFile();
    // The order of the tests matters: operator[] on a const object requires the key to exist, and
    // get<std::string>() throws for another type. Entries of the wrong length or with non-hex
    // characters count as absent.
    const auto wellFormed = [](const nlohmann::json& entry) {
        return entry.is_object() && entry.contains("playerId") && entry.contains("token") &&
               entry["playerId"].is_string() && entry["token"].is_string() &&
               Protocol::IsHex(entry["playerId"].get<std::string>(), Protocol::PlayerIdLength) &&
               Protocol::IsHex(entry["token"].get<std::string>(), Protocol::TokenLength);
    };
    const auto credentialsOf = [](const nlohmann::json& entry) {
        return Credentials{entry["playerId"].get<std::string>(), entry["token"].get<std::string>()};
    };
    legacy = false;
    // The entry under this server's own URL comes first, so a top-level player is considered only
    // when that entry is missing or malformed.
    if (file.contains("servers") && file["servers"].is_object() &&
        file["servers"].contains(serverUrl) && wellFormed(file["servers"][serverUrl]))
        return credentialsOf(file["servers"][serverUrl]);
    // A file of the time before credentials were kept per server holds one player, of the
    // one server that client knew; it is tried with this server and kept as its own once the
    // server accepts it.
    if (wellFormed(file)) {
        legacy = true;
        return credentialsOf(file);
    }
    return {};
}

// The file is read again and only this server's entry is replaced, so the players of other servers
// survive.
bool OnlineGameServicesClient::Keep(const Credentials& credentials) const {
    nlohmann::json file = ReadCredentialsFile();
    if (!file.contains("servers") || !file["servers"].is_object())
        file["servers"] = nlohmann::json::object();
    file["servers"][serverUrl] = {{"playerId", credentials.playerId}, {"token", credentials.token}};
    // The top-level pair goes away once the same player is stored under a server. A pair of a
    // different player stays where it is.
    if (file.contains("playerId") && file["playerId"] == credentials.playerId) {
        file.erase("playerId");
        file.erase("token");
    }
    try {
        // A new file is readable by its user only (StorageFiles creates it so).
        StorageFiles::WriteAtomically(CredentialsPath(), file.dump());
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not keep the sign-in: {0}", std::string(error.what()));
        return false;
    }
}

// Without stored credentials the result is Canceled and no request is sent. Otherwise the session
// changes only after the server has accepted them; a refusal leaves both the session and the file
// as they were.
void OnlineGameServicesClient::SignInSilently(SignInDone done) {
    bool legacy = false;
    const Credentials stored = StoredCredentials(legacy);
    if (stored.playerId.empty()) {
        DeliverLater(std::move(done), SignInStatus::Canceled);
        return;
    }
    Request request{"GET", std::string(Protocol::MeRoute),
                    Protocol::AuthorizationValue(stored.playerId, stored.token), ""};
    Exchange(std::move(request), [this, stored, legacy, done](const Response& response) {
        SignInStatus status = SignInStatus::Canceled;
        if (Answer(response.body, response.status, 200)) {
            status = SignInStatus::Success;
            session->credentials = stored;
            // The result of Keep does not matter here: the server has accepted the player, and if
            // the write fails the old pair is still in the file for the next start.
            if (legacy) Keep(stored);
        } else if (response.status == 0 || response.status >= 500) {
            status = SignInStatus::InternalError;
        }
        if (done) done(status);
    });
}

// Registers a new player without looking at stored credentials; on success the new pair replaces
// this server's entry.
void OnlineGameServicesClient::SignInManually(SignInDone done) {
    Request request{"POST", std::string(Protocol::PlayersRoute), "",
                    nlohmann::json{{"name", playerName}}.dump()};
    Exchange(std::move(request), [this, done](const Response& response) {
        Credentials issued;
        if (auto answer = Answer(response.body, response.status, 201)) {
            issued.playerId = answer->value("playerId", "");
            issued.token = answer->value("token", "");
        }
        SignInStatus status = SignInStatus::InternalError;
        // Keep comes last, so only well-formed credentials reach the file. When they cannot be
        // written the sign-in fails, since a player signed in now would be lost at the next start.
        if (Protocol::IsHex(issued.playerId, Protocol::PlayerIdLength) &&
            Protocol::IsHex(issued.token, Protocol::TokenLength) && Keep(issued)) {
            session->credentials = issued;
            status = SignInStatus::Success;
        }
        if (done) done(status);
    });
}

void OnlineGameServicesClient::LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) {
    if (!leaderboard || !IsValidLeaderboardId(leaderboard->id)) {
        DeliverLater(std::move(done), false);
        return;
    }
    std::string players;
    // Identifiers of another form are left out, so the query holds only hex digits and commas and
    // needs no escaping. Two valid identifiers and one malformed give "first,second"; with none
    // the list is empty and the request is still sent.
    for (const std::string& player : leaderboard->userFilter)
        if (Protocol::IsHex(player, Protocol::PlayerIdLength))
            players += (players.empty() ? "" : ",") + player;
    Request request{
        "GET",
        std::string(Protocol::LeaderboardsRoute) + leaderboard->id + "?top=0&players=" + players,
        "", ""};
    Exchange(std::move(request), [this, leaderboard, done](const Response& response) {
        std::vector<ScoreEntry> entries;
        bool loaded = false;
        if (auto answer = Answer(response.body, response.status, 200)) {
            try {
                // Entries are collected in a local vector, so an answer without "players", or with
                // one bad entry, leaves the leaderboard untouched.
                for (const auto& entry : answer->at("players"))
                    entries.push_back(Protocol::EntryFromJson(entry));
                loaded = true;
            } catch (const std::exception&) {
                loaded = false;
            }
        }
        if (loaded) {
            // Read when the answer arrives, so a sign-in completed in the meantime counts.
            const std::string& me = session->credentials.playerId;
            leaderboard->scores = entries;
            leaderboard->localUserScore.reset();
            for (const ScoreEntry& entry : entries)
                if (entry.playerId == me) leaderboard->localUserScore = entry;
            // A signed-in player who is not in the answer gets value 0 and rank -1, also when the
            // filter did not ask for them. Signed out, localUserScore stays empty.
            if (!leaderboard->localUserScore && !me.empty())
                leaderboard->localUserScore = ScoreEntry{me, "", 0, -1};
        }
        if (done) done(loaded);
    });
}

void OnlineGameServicesClient::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                           Done done) {
    const Credentials& signedIn = session->credentials;
    // Both 0 and MaxScore are accepted. Anything outside, or a report while signed out, fails
    // without a request.
    if (signedIn.playerId.empty() || !IsValidLeaderboardId(leaderboardId) || score < 0 ||
        score > Protocol::MaxScore) {
        DeliverLater(std::move(done), false);
        return;
    }
    Request request{"POST",
                    std::string(Protocol::LeaderboardsRoute) + leaderboardId +
                        std::string(Protocol::ScoresSuffix),
                    Protocol::AuthorizationValue(signedIn.playerId, signedIn.token),
                    nlohmann::json{{"score", score}}.dump()};
    Exchange(std::move(request), [done](const Response& response) {
        if (done) done(Answer(response.body, response.status, 200).has_value());
    });
}

void OnlineGameServicesClient::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!IsValidLeaderboardId(leaderboardId)) return;
    // Copied now and compared again in the answer, so the local row belongs to the player the
    // request asked for even if the session changes meanwhile. Signed out, it is empty and the
    // player list with it.
    const std::string me = session->credentials.playerId;
    Request request{
        "GET", std::string(Protocol::LeaderboardsRoute) + leaderboardId + "?top=10&players=" + me,
        "", ""};
    Exchange(std::move(request), [this, leaderboardId, me](const Response& response) {
        LeaderboardPage page;
        page.leaderboardId = leaderboardId;
        bool loaded = false;
        if (auto answer = Answer(response.body, response.status, 200)) {
            try {
                for (const auto& entry : answer->at("top"))
                    page.top.push_back(Protocol::EntryFromJson(entry));
                for (const auto& entry : answer->at("players")) {
                    ScoreEntry own = Protocol::EntryFromJson(entry);
                    if (own.playerId == me) page.localUser = own;
                }
                loaded = true;
            } catch (const std::exception&) {
                loaded = false;
            }
        }
        // There is no callback to tell, so a failure is only logged. A page read halfway is
        // dropped rather than presented.
        if (!loaded) {
            Log::Error("Could not load leaderboard {0}", leaderboardId);
            return;
        }
        PresentLater(std::move(page));
    });
}

}  // namespace Runtime::GameServices
