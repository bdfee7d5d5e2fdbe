/*
 * Keeps a player profile and best scores in a SQLite file, so leaderboards work without a server.
 * Activate opens the database, a sign-in sets playerId, and ReportScore needs both; the reads need
 * only the database. Queries run at once on the calling thread, while callbacks and pages go
 * through the MainThreadDispatcher. Failed opens, prepares and steps throw inside Database, and
 * the client's methods catch and log them.
 */
#include "Runtime/GameServices/LocalGameServicesClient.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

#include "Runtime/Core/Log.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "Runtime/GameServices/GameServices.h"
#include "Runtime/Storage/StoragePaths.h"

namespace Runtime::GameServices {

// The database connection with the few statements the client runs; every value reaches
// SQL as a bound parameter, never as text of the statement.
class LocalGameServicesClient::Database {
public:
    explicit Database(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &connection) != SQLITE_OK) {
            // On failure SQLite still hands back a handle that holds the message and must be
            // closed; it is null only when memory ran out.
            const std::string reason = connection ? sqlite3_errmsg(connection) : "out of memory";
            sqlite3_close(connection);
            connection = nullptr;
            throw std::runtime_error(reason);
        }
        // IF NOT EXISTS keeps the scores of earlier runs. The key (leaderboard, player) allows one
        // row per player and board, which ReportScore's upsert relies on.
        Execute(
            "CREATE TABLE IF NOT EXISTS profile (id TEXT PRIMARY KEY, name TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, player TEXT NOT NULL,"
            " name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (leaderboard, player));");
    }
    ~Database() { sqlite3_close(connection); }

    // Owns one prepared statement and finalizes it at the end of its scope, which must come before
    // the connection closes. Parameter indexes start at 1, column indexes at 0.
    class Statement {
    public:
        Statement(sqlite3* connection, const char* sql) {
            if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(connection));
        }
        ~Statement() { sqlite3_finalize(statement); }
        Statement& Bind(int index, const std::string& text) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before Step.
            sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
            return *this;
        }
        Statement& Bind(int index, std::int64_t value) {
            sqlite3_bind_int64(statement, index, value);
            return *this;
        }
        // True while a row is there to read.
        bool Step() {
            const int result = sqlite3_step(statement);
            if (result == SQLITE_ROW) return true;
            if (result == SQLITE_DONE) return false;
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement)));
        }
        std::string Text(int column) const {
            const auto* text = sqlite3_column_text(statement, column);
            // A NULL column gives a null pointer, which std::string cannot take.
            return text ? reinterpret_cast<const char*>(text) : "";
        }
        std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }

    private:
        sqlite3_stmt* statement = nullptr;
    };

    // The result is built directly in the caller's variable; a copy would finalize the same handle
    // twice.
    Statement Prepare(const char* sql) const { return Statement(connection, sql); }
    void Execute(const char* sql) const {
        char* error = nullptr;
        if (sqlite3_exec(connection, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string reason = error ? error : "unknown error";
            // sqlite3_exec allocates the message, so it is copied and freed before the throw.
            sqlite3_free(error);
            throw std::runtime_error(reason);
        }
    }

private:
    sqlite3* connection = nullptr;
};

namespace {

std::string ProfileName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "Player";
}

// Queues the callback although the result is already known, so that it does not run inside the
// call that started it. An empty callback is dropped.
template <typename Callback, typename Value>
void Deliver(Callback done, Value value) {
    if (done) MainThreadDispatcher::Enqueue([done = std::move(done), value] { done(value); });
}

}  // namespace

LocalGameServicesClient::LocalGameServicesClient(std::filesystem::path database)
    : databasePath(std::move(database)) {}

LocalGameServicesClient::~LocalGameServicesClient() = default;

// Does nothing once open. A failure leaves database null: sign-in then gives InternalError, loads
// and reports give false, and a later call tries again.
void LocalGameServicesClient::Activate() {
    if (database) return;
    try {
        std::filesystem::path path = databasePath;
        if (path.empty()) {
            StoragePaths::EnsureDirectory(StoragePaths::DataDirectory());
            path = StoragePaths::DataFile(DatabaseFileName);
        }
        database = std::make_unique<Database>(path);
    } catch (const std::exception& error) {
        Log::Error("Could not open the local leaderboards: {0}", std::string(error.what()));
    }
}

// Takes the stored profile if there is one. Without one, createProfile decides: manual sign-in
// creates it, silent sign-in ends as Canceled. playerId changes only on success.
SignInStatus LocalGameServicesClient::SignIn(bool createProfile) {
    if (!database) return SignInStatus::InternalError;
    try {
        auto profile = database->Prepare("SELECT id FROM profile LIMIT 1");
        if (profile.Step()) {
            playerId = profile.Text(0);
            return SignInStatus::Success;
        }
        if (!createProfile) return SignInStatus::Canceled;
        // One profile per data directory: its identifier only needs to be unique there.
        const std::string id = "local-1";
        database->Prepare("INSERT INTO profile (id, name) VALUES (?1, ?2)")
            .Bind(1, id)
            .Bind(2, ProfileName())
            .Step();
        playerId = id;
        return SignInStatus::Success;
    } catch (const std::exception& error) {
        Log::Error("Local sign-in failed: {0}", std::string(error.what()));
        return SignInStatus::InternalError;
    }
}

void LocalGameServicesClient::SignInSilently(SignInDone done) {
    Deliver(std::move(done), SignIn(false));
}

void LocalGameServicesClient::SignInManually(SignInDone done) {
    Deliver(std::move(done), SignIn(true));
}

// Needs an open database. Rank is one more than the number of strictly higher scores, so values
// 50, 40, 40, 30 rank 1, 2, 2, 4. Without a row the entry keeps value 0, rank -1 and an empty
// name.
ScoreEntry LocalGameServicesClient::EntryOf(const std::string& leaderboardId,
                                            const std::string& player) const {
    ScoreEntry entry;
    entry.playerId = player;
    auto own = database->Prepare(
        "SELECT name, value, (SELECT COUNT(*) FROM scores AS better WHERE better.leaderboard ="
        " scores.leaderboard AND better.value > scores.value) FROM scores WHERE leaderboard = ?1"
        " AND player = ?2");
    own.Bind(1, leaderboardId).Bind(2, player);
    if (own.Step()) {
        entry.playerName = own.Text(0);
        entry.value = own.Integer(1);
        entry.rank = static_cast<std::int32_t>(own.Integer(2) + 1);
    }
    return entry;
}

// Fills scores in the order of userFilter, with a rank -1 entry for a player without a score. If a
// read fails partway, done gets false and scores may be partly filled.
void LocalGameServicesClient::LoadScores(std::shared_ptr<Leaderboard> leaderboard, Done done) {
    bool loaded = false;
    if (database && leaderboard) {
        try {
            leaderboard->scores.clear();
            for (const std::string& player : leaderboard->userFilter)
                leaderboard->scores.push_back(EntryOf(leaderboard->id, player));
            leaderboard->localUserScore = EntryOf(leaderboard->id, playerId);
            loaded = true;
        } catch (const std::exception& error) {
            Log::Error("Could not read the local leaderboard: {0}", std::string(error.what()));
        }
    }
    Deliver(std::move(done), loaded);
}

void LocalGameServicesClient::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                          Done done) {
    bool reported = false;
    if (database && !playerId.empty()) {
        try {
            auto name = database->Prepare("SELECT name FROM profile WHERE id = ?1");
            name.Bind(1, playerId);
            const std::string playerName = name.Step() ? name.Text(0) : ProfileName();
            // Here value is the stored score and excluded.value the reported one: with 120 stored,
            // reporting 90 keeps 120 and still counts as reported. A conflict updates only value;
            // the stored name stays.
            database
                ->Prepare(
                    "INSERT INTO scores (leaderboard, player, name, value) VALUES (?1, ?2, ?3, ?4)"
                    " ON CONFLICT (leaderboard, player) DO UPDATE SET value ="
                    " MAX(value, excluded.value)")
                .Bind(1, leaderboardId)
                .Bind(2, playerId)
                .Bind(3, playerName)
                .Bind(4, score)
                .Step();
            reported = true;
        } catch (const std::exception& error) {
            Log::Error("Could not keep the score locally: {0}", std::string(error.what()));
        }
    }
    Deliver(std::move(done), reported);
}

void LocalGameServicesClient::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!database) return;
    LeaderboardPage page;
    page.leaderboardId = leaderboardId;
    try {
        // Equal values are ordered by player identifier, which keeps the order and the cut at ten
        // stable.
        auto top = database->Prepare(
            "SELECT player, name, value FROM scores WHERE leaderboard = ?1"
            " ORDER BY value DESC, player LIMIT 10");
        top.Bind(1, leaderboardId);
        while (top.Step()) page.top.push_back(EntryOf(leaderboardId, top.Text(0)));
        if (!playerId.empty()) page.localUser = EntryOf(leaderboardId, playerId);
    } catch (const std::exception& error) {
        Log::Error("Could not read the local leaderboard: {0}", std::string(error.what()));
        return;
    }
    PresentLater(std::move(page));
}

// Opens nothing yet: the new client needs Activate before it can sign in or load.
std::unique_ptr<GameServicesClient> MakeLocalClient() {
    return std::make_unique<LocalGameServicesClient>();
}

}  // namespace Runtime::GameServices
