// The leaderboard server's store: players (name and the hash of their secret token) and one
// Redis sorted set per leaderboard holding each player's best score. Connections to Redis
// are pooled, so request threads share it safely; every value reaches Redis as its own
// command argument.
//   ScoreStore store({"127.0.0.1", 6379});
//   auto [id, token] = store.CreatePlayer("Ada");
//   store.Report("leaderboard_classic", id, 340);
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/GameServices/GameServicesClient.h"

struct redisContext;

namespace Server {

// Redis could not be reached or answered with an error.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScoreStore {
public:
    struct Address {
        std::string host = "127.0.0.1";
        int port = 6379;
        std::string password;  // empty: no AUTH
    };
    struct NewPlayer {
        std::string playerId;
        std::string token;
    };

    explicit ScoreStore(Address address);
    ~ScoreStore();

    NewPlayer CreatePlayer(const std::string& name);
    // The player's name when the token is the one issued to that player.
    std::optional<std::string> Authenticate(const std::string& playerId, const std::string& token);
    // Keeps the larger of the stored best and `score`; returns the best.
    std::int64_t Report(const std::string& leaderboard, const std::string& playerId,
                        std::int64_t score);
    // The player's entry (rank -1, score 0 without a score).
    Runtime::GameServices::ScoreEntry Entry(const std::string& leaderboard,
                                            const std::string& playerId);
    // The best `count` entries, best first.
    std::vector<Runtime::GameServices::ScoreEntry> Top(const std::string& leaderboard, int count);

private:
    class Connection;
    std::unique_ptr<Connection> Acquire();
    void Release(std::unique_ptr<Connection> connection);
    // Runs `work` with a pooled connection and gives it back, also when `work` throws.
    template <typename Work>
    auto WithConnection(Work work) {
        std::unique_ptr<Connection> connection = Acquire();
        struct GiveBack {
            ScoreStore& store;
            std::unique_ptr<Connection>& connection;
            ~GiveBack() { store.Release(std::move(connection)); }
        } giveBack{*this, connection};
        return work(*connection);
    }
    std::string NameOf(Connection& connection, const std::string& playerId);

    Address address;
    std::mutex poolLock;
    std::vector<std::unique_ptr<Connection>> pool;
};

}  // namespace Server
