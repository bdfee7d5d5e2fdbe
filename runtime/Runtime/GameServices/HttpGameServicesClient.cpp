#include "Runtime/GameServices/HttpGameServicesClient.h"

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/LeaderboardProtocol.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Runtime::GameServices {

namespace Protocol = LeaderboardProtocol;

// One thread that runs the client's requests in order; what is still queued when the
// client goes is dropped.
class HttpGameServicesClient::Worker {
public:
    Worker() : thread([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
    void Post(std::function<void()> job) {
        {
            std::lock_guard guard(lock);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread;
};

namespace {

constexpr time_t ConnectSeconds = 3;
constexpr time_t ReadSeconds = 5;

httplib::Client Connect(const std::string& url) {
    httplib::Client client(url);
    client.set_connection_timeout(ConnectSeconds, 0);
    client.set_read_timeout(ReadSeconds, 0);
    client.set_write_timeout(ReadSeconds, 0);
    return client;
}

// The JSON body of a successful answer with the expected status, else nothing.
std::optional<nlohmann::json> Answer(const httplib::Result& result, int status) {
    if (!result || result->status != status) return std::nullopt;
    auto body = nlohmann::json::parse(result->body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

// Writes the credentials readable by the user only, from the first byte on, and replaces
// the old file in one step.
void WritePrivately(const std::filesystem::path& path, const std::string& content) {
    StoragePaths::EnsureDirectory(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("cannot create " + temporary.string());
    const bool written =
        ::write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
        ::fsync(file) == 0;
    ::close(file);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string ProfileName() {
    const char* user = std::getenv("USER");
    std::string name = user && *user ? user : "Player";
    if (!Protocol::IsPlayerName(name)) name = "Player";
    return name;
}

}  // namespace

HttpGameServicesClient::HttpGameServicesClient(std::string serverUrl,
                                               std::filesystem::path credentials)
    : serverUrl(std::move(serverUrl)), credentialsPath(std::move(credentials)) {}

HttpGameServicesClient::~HttpGameServicesClient() = default;

bool HttpGameServicesClient::IsValidLeaderboardId(const std::string& id) {
    return Protocol::IsLeaderboardId(id);
}

std::filesystem::path HttpGameServicesClient::CredentialsPath() const {
    return credentialsPath.empty() ? StoragePaths::DataFile(CredentialsFileName) : credentialsPath;
}

void HttpGameServicesClient::Activate() {
    if (!worker) worker = std::make_unique<Worker>();
}

void HttpGameServicesClient::SignInSilently(SignInDone done) {
    Activate();
    const std::filesystem::path path = CredentialsPath();
    worker->Post([url = serverUrl, path, weak = std::weak_ptr(session), done = std::move(done)] {
        Credentials stored;
        std::ifstream file(path);
        auto json = nlohmann::json::parse(file, nullptr, false);
        if (json.is_object() && json.value("playerId", "").size() &&
            json.value("token", "").size()) {
            stored.playerId = json["playerId"].get<std::string>();
            stored.token = json["token"].get<std::string>();
        }
        SignInStatus status = SignInStatus::Canceled;
        if (!stored.playerId.empty()) {
            auto client = Connect(url);
            httplib::Headers headers{
                {"Authorization", Protocol::AuthorizationValue(stored.playerId, stored.token)}};
            auto result = client.Get(std::string(Protocol::MeRoute).c_str(), headers);
            if (Answer(result, 200))
                status = SignInStatus::Success;
            else if (!result || result->status >= 500)
                status = SignInStatus::InternalError;
        }
        MainThreadDispatcher::Enqueue([weak, status, stored, done] {
            auto signedIn = weak.lock();
            if (!signedIn) return;
            if (status == SignInStatus::Success) signedIn->credentials = stored;
            if (done) done(status);
        });
    });
}

void HttpGameServicesClient::SignInManually(SignInDone done) {
    Activate();
    const std::filesystem::path path = CredentialsPath();
    worker->Post([url = serverUrl, path, weak = std::weak_ptr(session), done = std::move(done)] {
        auto client = Connect(url);
        const nlohmann::json request{{"name", ProfileName()}};
        auto answer = Answer(client.Post(std::string(Protocol::PlayersRoute).c_str(),
                                         request.dump(), "application/json"),
                             201);
        Credentials issued;
        if (answer && answer->value("playerId", "").size() && answer->value("token", "").size()) {
            issued.playerId = (*answer)["playerId"].get<std::string>();
            issued.token = (*answer)["token"].get<std::string>();
        }
        SignInStatus status = SignInStatus::InternalError;
        if (Protocol::IsHex(issued.playerId, Protocol::PlayerIdLength) &&
            Protocol::IsHex(issued.token, Protocol::TokenLength)) {
            try {
                const nlohmann::json stored{{"playerId", issued.playerId}, {"token", issued.token}};
                WritePrivately(path, stored.dump());
                status = SignInStatus::Success;
            } catch (const std::exception& error) {
                Log::Error("Could not keep the sign-in: {0}", std::string(error.what()));
            }
        }
        MainThreadDispatcher::Enqueue([weak, status, issued, done] {
            auto signedIn = weak.lock();
            if (!signedIn) return;
            if (status == SignInStatus::Success) signedIn->credentials = issued;
            if (done) done(status);
        });
    });
}

void HttpGameServicesClient::LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) {
    Activate();
    if (!leaderboard || !IsValidLeaderboardId(leaderboard->id)) {
        MainThreadDispatcher::Enqueue([done] {
            if (done) done(false);
        });
        return;
    }
    std::string players;
    for (const std::string& player : leaderboard->userFilter)
        if (Protocol::IsHex(player, Protocol::PlayerIdLength))
            players += (players.empty() ? "" : ",") + player;
    const std::string path =
        std::string(Protocol::LeaderboardsRoute) + leaderboard->id + "?top=0&players=" + players;
    worker->Post([url = serverUrl, path, leaderboard, weak = std::weak_ptr(session), done] {
        auto client = Connect(url);
        auto answer = Answer(client.Get(path.c_str()), 200);
        std::vector<ScoreEntry> entries;
        bool loaded = false;
        if (answer) {
            try {
                for (const auto& entry : answer->at("players"))
                    entries.push_back(Protocol::EntryFromJson(entry));
                loaded = true;
            } catch (const std::exception&) {
                loaded = false;
            }
        }
        MainThreadDispatcher::Enqueue([weak, leaderboard, entries, loaded, done] {
            auto signedIn = weak.lock();
            if (!signedIn) return;
            const std::string& me = signedIn->credentials.playerId;
            if (loaded) {
                leaderboard->scores = entries;
                leaderboard->localUserScore.reset();
                for (const ScoreEntry& entry : entries)
                    if (entry.playerId == me) leaderboard->localUserScore = entry;
                if (!leaderboard->localUserScore && !me.empty())
                    leaderboard->localUserScore = ScoreEntry{me, "", 0, -1};
            }
            if (done) done(loaded);
        });
    });
}

void HttpGameServicesClient::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                         Done done) {
    Activate();
    const Credentials& signedIn = session->credentials;
    if (signedIn.playerId.empty() || !IsValidLeaderboardId(leaderboardId) || score < 0 ||
        score > Protocol::MaxScore) {
        MainThreadDispatcher::Enqueue([done] {
            if (done) done(false);
        });
        return;
    }
    const std::string path = std::string(Protocol::LeaderboardsRoute) + leaderboardId +
                             std::string(Protocol::ScoresSuffix);
    worker->Post([url = serverUrl, path, credentials = signedIn, score,
                  weak = std::weak_ptr(session), done] {
        auto client = Connect(url);
        httplib::Headers headers{{"Authorization", Protocol::AuthorizationValue(
                                                       credentials.playerId, credentials.token)}};
        const nlohmann::json request{{"score", score}};
        const bool reported =
            Answer(client.Post(path.c_str(), headers, request.dump(), "application/json"), 200)
                .has_value();
        MainThreadDispatcher::Enqueue([weak, done, reported] {
            if (weak.lock() && done) done(reported);
        });
    });
}

void HttpGameServicesClient::ShowLeaderboardUI(const std::string& leaderboardId) {
    Activate();
    if (!IsValidLeaderboardId(leaderboardId)) return;
    const std::string path = std::string(Protocol::LeaderboardsRoute) + leaderboardId +
                             "?top=10&players=" + session->credentials.playerId;
    worker->Post([this, url = serverUrl, path, leaderboardId, me = session->credentials.playerId] {
        auto client = Connect(url);
        auto answer = Answer(client.Get(path.c_str()), 200);
        if (!answer) {
            Log::Error("Could not load leaderboard {0}", leaderboardId);
            return;
        }
        LeaderboardPage page;
        page.leaderboardId = leaderboardId;
        try {
            for (const auto& entry : answer->at("top"))
                page.top.push_back(Protocol::EntryFromJson(entry));
            for (const auto& entry : answer->at("players")) {
                ScoreEntry own = Protocol::EntryFromJson(entry);
                if (own.playerId == me) page.localUser = own;
            }
        } catch (const std::exception&) {
            Log::Error("Could not load leaderboard {0}", leaderboardId);
            return;
        }
        PresentLater(std::move(page));
    });
}

}  // namespace Runtime::GameServices
