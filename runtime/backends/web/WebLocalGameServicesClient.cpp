/*
 * Holds the profile and the boards as one JSON document in memory and rewrites the whole file when
 * a sign-in or a report changes it. Activate loads that document and sets `active`, without which
 * sign-in, loading and reporting all answer with failure, so it has to come first. A sign-in then
 * fills `playerId`, which ReportScore needs before it stores anything. Scores are read back
 * through EntryOf, which works out the rank from the board on each call.
 */
#include "web/WebLocalGameServicesClient.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/GameServices.h"
#include "Runtime/Storage/StorageFiles.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Backends {
namespace {

using Runtime::GameServices::ScoreEntry;
using Runtime::GameServices::SignInStatus;

constexpr const char* ProfileName = "Player";

// Hands the callback to the main-thread dispatcher instead of calling it here. The queued lambda
// owns both the callback and the value, since the parameters end with this call. An empty callback
// queues nothing.
template <typename Callback, typename Value>
void Deliver(Callback done, Value value) {
    if (done)
        Runtime::MainThreadDispatcher::Enqueue([done = std::move(done), value] { done(value); });
}

// Whether `data` has the shape the client writes; anything else is an unreadable file.
bool WellFormed(const nlohmann::json& data) {
    if (!data.is_object()) return false;
    if (data.contains("profile")) {
        const auto& profile = data["profile"];
        // The null default makes a missing key fail the same test as a key of the wrong type.
        // `value` throws on anything but an object, so is_object has to be tested first.
        if (!profile.is_object() || !profile.value("id", nlohmann::json()).is_string() ||
            !profile.value("name", nlohmann::json()).is_string())
            return false;
    }
    if (!data.contains("boards")) return true;
    if (!data["boards"].is_object()) return false;
    // EntryOf and ReportScore read `name` and `value` without testing their types, so a single bad
    // entry refuses the whole file. A value of 3.5 is bad too: only whole numbers pass.
    for (const auto& board : data["boards"]) {
        if (!board.is_object()) return false;
        for (const auto& entry : board)
            if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string() ||
                !entry.value("value", nlohmann::json()).is_number_integer())
                return false;
    }
    return true;
}

}  // namespace

void WebLocalGameServicesClient::Activate() {
    if (active) return;
    file = Runtime::StoragePaths::DataFile(FileName);
    data = nlohmann::json::object();
    try {
        if (const auto text = Runtime::StorageFiles::Read(file)) {
            // With exceptions off, broken text parses to a discarded value, which WellFormed
            // refuses as not being an object. Bad syntax and a wrong shape therefore take the same
            // path.
            nlohmann::json read = nlohmann::json::parse(*text, nullptr, false);
            if (WellFormed(read)) {
                data = std::move(read);
            } else if (const auto aside = Runtime::StorageFiles::KeepAside(file, "unreadable")) {
                Runtime::Log::Error("The local leaderboards cannot be read; they are kept as {0}",
                                    aside->string());
            }
        }
        // Set last, so that an exception above leaves the client inactive and a later Activate
        // tries again.
        active = true;
    } catch (const std::exception& error) {
        Runtime::Log::Error("Could not open the local leaderboards: {0}",
                            std::string(error.what()));
    }
}

// Turns a failed write into false, so that the caller can undo its change in memory.
bool WebLocalGameServicesClient::Save() {
    try {
        Runtime::StorageFiles::WriteAtomically(file, data.dump());
        return true;
    } catch (const std::exception& error) {
        Runtime::Log::Error("Could not keep the score locally: {0}", std::string(error.what()));
        return false;
    }
}

SignInStatus WebLocalGameServicesClient::SignIn(bool createProfile) {
    if (!active) return SignInStatus::InternalError;
    if (data.contains("profile")) {
        playerId = data["profile"]["id"].get<std::string>();
        return SignInStatus::Success;
    }
    // Only a manual sign-in may make the profile; a silent one without a profile ends here.
    if (!createProfile) return SignInStatus::Canceled;
    // One profile per browser's storage: its identifier only needs to be unique there.
    data["profile"] = {{"id", "local-1"}, {"name", ProfileName}};
    if (!Save()) {
        // Without this, the next sign-in would find a profile that was never written and report
        // success.
        data.erase("profile");
        return SignInStatus::InternalError;
    }
    playerId = "local-1";
    return SignInStatus::Success;
}

void WebLocalGameServicesClient::SignInSilently(SignInDone done) {
    Deliver(std::move(done), SignIn(false));
}

void WebLocalGameServicesClient::SignInManually(SignInDone done) {
    Deliver(std::move(done), SignIn(true));
}

ScoreEntry WebLocalGameServicesClient::EntryOf(const std::string& leaderboardId,
                                               const std::string& player) const {
    ScoreEntry entry;
    entry.playerId = player;
    const auto boards = data.find("boards");
    if (boards == data.end() || !boards->contains(leaderboardId)) return entry;
    const nlohmann::json& board = (*boards)[leaderboardId];
    const auto own = board.find(player);
    if (own == board.end()) return entry;
    entry.playerName = (*own)["name"].get<std::string>();
    entry.value = (*own)["value"].get<std::int64_t>();
    // The rank is one more than the number of strictly higher scores, so equal scores share a
    // rank: 50, 40, 40, 30 rank 1, 2, 2, 4.
    entry.rank = 1 + static_cast<std::int32_t>(std::count_if(
                         board.begin(), board.end(), [&](const nlohmann::json& other) {
                             return other["value"].get<std::int64_t>() > entry.value;
                         }));
    return entry;
}

void WebLocalGameServicesClient::LoadScores(
    std::shared_ptr<Runtime::GameServices::Leaderboard> leaderboard, Done done) {
    const bool loaded = active && leaderboard;
    if (loaded) {
        leaderboard->scores.clear();
        // Gives one entry per filtered player, in the filter's order; a player without a score
        // gets an entry with only the identifier filled in.
        for (const std::string& player : leaderboard->userFilter)
            leaderboard->scores.push_back(EntryOf(leaderboard->id, player));
        leaderboard->localUserScore = EntryOf(leaderboard->id, playerId);
    }
    Deliver(std::move(done), loaded);
}

void WebLocalGameServicesClient::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                             Done done) {
    bool reported = false;
    if (active && !playerId.empty()) {
        nlohmann::json& entry = data["boards"][leaderboardId][playerId];
        const nlohmann::json before = entry;
        // A player's first report has no object to compare with, so the score itself is the best.
        // Later, 300 reported against a stored 340 keeps 340.
        const std::int64_t best = entry.is_object() ? entry["value"].get<std::int64_t>() : score;
        entry = {{"name", data["profile"]["name"]}, {"value", std::max(best, score)}};
        reported = Save();
        if (!reported) entry = before;
    }
    Deliver(std::move(done), reported);
}

void WebLocalGameServicesClient::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!active) return;
    Runtime::GameServices::LeaderboardPage page;
    page.leaderboardId = leaderboardId;
    std::vector<ScoreEntry> all;
    // `data` is not const here, so `[]` would insert a missing board; the contains tests keep a
    // mere display from changing the document.
    if (data.contains("boards") && data["boards"].contains(leaderboardId))
        for (const auto& [player, entry] : data["boards"][leaderboardId].items())
            all.push_back(EntryOf(leaderboardId, player));
    // Equal scores are ordered by player identifier, which keeps the order and the cut at ten the
    // same on every call.
    std::sort(all.begin(), all.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
        return a.value != b.value ? a.value > b.value : a.playerId < b.playerId;
    });
    if (all.size() > 10) all.resize(10);
    page.top = std::move(all);
    // Looked up separately, so that a signed-in player outside the top ten is still on the page.
    if (!playerId.empty()) page.localUser = EntryOf(leaderboardId, playerId);
    PresentLater(std::move(page));
}

}  // namespace Backends

namespace Runtime::GameServices {

std::unique_ptr<GameServicesClient> MakeLocalClient() {
    return std::make_unique<Backends::WebLocalGameServicesClient>();
}

}  // namespace Runtime::GameServices
