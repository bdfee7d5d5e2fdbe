/*
 * Keeps players and scores in Redis: a hash per player with the name and the token's hash, and a
 * sorted set per leaderboard with player identifiers as members. Operations run on a Connection,
 * which Acquire takes from a shared pool or opens, and Release puts back unless it broke. Failures
 * to connect, lost connections and Redis error replies surface as StoreError. Names are not stored
 * with the scores, so Entry and Top look them up in the player hashes.
 */
#include "Leaderboard/ScoreStore.h"

#include <hiredis/hiredis.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <initializer_list>

namespace Server {

using Runtime::GameServices::ScoreEntry;

namespace {

constexpr const char* PlayerKeyPrefix = "hexscape:player:";
constexpr const char* BoardKeyPrefix = "hexscape:board:";

// Each byte gives exactly two digits, high half first, so 10 becomes "0a" and the text is always
// twice as long as the bytes.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string RandomHex(std::size_t bytes) {
    std::array<unsigned char, 64> buffer{};
    // The size is tested before RAND_bytes runs, so it cannot write past the buffer. A failed
    // generator throws instead of letting the zeroed buffer become an identifier or token.
    if (bytes > buffer.size() || RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1)
        throw StoreError("no random bytes");
    return Hex(buffer.data(), bytes);
}

// Tokens are kept only as their SHA-256, so the store never holds a usable secret.
std::string TokenHash(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

std::int64_t ParseInteger(const char* text, std::size_t length) {
    std::int64_t value = 0;
    // Redis gives scores as doubles in text ("340" or "3.4e2"); ours are whole numbers.
    auto [end, error] = std::from_chars(text, text + length, value);
    if (error != std::errc()) {
        double real = 0;
        auto parsed = std::from_chars(text, text + length, real);
        if (parsed.ec != std::errc()) throw StoreError("unexpected score from the store");
        value = static_cast<std::int64_t>(real);
    }
    return value;
}

}  // namespace

// One Redis connection; a failed one is dropped instead of going back to the pool.
class ScoreStore::Connection {
public:
    explicit Connection(const Address& address) {
        // Two seconds, used for connecting and then for each command, so a stalled Redis cannot
        // hold a thread forever.
        const timeval timeout{2, 0};
        context = redisConnectWithTimeout(address.host.c_str(), address.port, timeout);
        if (context == nullptr || context->err) {
            // The reason is copied first because errstr lives inside the context freed on the next
            // line. The context is freed here because a constructor that throws never runs its
            // destructor.
            const std::string reason = context ? context->errstr : "out of memory";
            redisFree(context);
            context = nullptr;
            throw StoreError("cannot reach Redis: " + reason);
        }
        redisSetTimeout(context, timeout);
        if (!address.password.empty()) Command({"AUTH", address.password});
    }
    ~Connection() { redisFree(context); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Owns a Redis reply and frees it at the end of its scope, so text needed for longer has to be
    // copied out of it before then.
    struct Reply {
        redisReply* reply = nullptr;
        ~Reply() { freeReplyObject(reply); }
        redisReply* operator->() const { return reply; }
    };

    // Sends each argument with its own length, so spaces, quotes or zero bytes in a player's name
    // stay part of that one argument. The pointers refer to the caller's strings, which live until
    // the call ends.
    Reply Command(std::initializer_list<std::string> arguments) {
        std::vector<const char*> argv;
        std::vector<std::size_t> lengths;
        for (const std::string& argument : arguments) {
            argv.push_back(argument.data());
            lengths.push_back(argument.size());
        }
        Reply answer{static_cast<redisReply*>(
            redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), lengths.data()))};
        if (answer.reply == nullptr) {
            // No reply at all means the context can no longer be used, so Release must not pool
            // it. An error reply, handled below, leaves the connection in working order and
            // `broken` unset.
            broken = true;
            throw StoreError("Redis connection lost");
        }
        if (answer->type == REDIS_REPLY_ERROR)
            throw StoreError("Redis: " + std::string(answer->str));
        return answer;
    }

    bool broken = false;

private:
    redisContext* context = nullptr;
};

ScoreStore::ScoreStore(Address address) : address(std::move(address)) {}
ScoreStore::~ScoreStore() = default;

std::unique_ptr<ScoreStore::Connection> ScoreStore::Acquire() {
    {
        std::lock_guard guard(poolLock);
        if (!pool.empty()) {
            auto connection = std::move(pool.back());
            pool.pop_back();
            return connection;
        }
    }
    // Opened after the lock's scope has ended, so a slow connect does not hold up threads that
    // could take a pooled connection.
    return std::make_unique<Connection>(address);
}

void ScoreStore::Release(std::unique_ptr<Connection> connection) {
    // Returning here destroys the connection, which closes it.
    if (connection->broken) return;
    std::lock_guard guard(poolLock);
    pool.push_back(std::move(connection));
}

ScoreStore::NewPlayer ScoreStore::CreatePlayer(const std::string& name) {
    // 16 bytes give an identifier of 32 digits and 32 bytes a token of 64. The plain token exists
    // only in this result; since just its hash is stored, it cannot be read back later.
    NewPlayer player{RandomHex(16), RandomHex(32)};
    WithConnection([&](Connection& connection) {
        connection.Command({"HSET", PlayerKeyPrefix + player.playerId, "name", name, "token",
                            TokenHash(player.token)});
    });
    return player;
}

std::optional<std::string> ScoreStore::Authenticate(const std::string& playerId,
                                                    const std::string& token) {
    return WithConnection([&](Connection& connection) -> std::optional<std::string> {
        auto reply = connection.Command({"HMGET", PlayerKeyPrefix + playerId, "name", "token"});
        if (reply->type != REDIS_REPLY_ARRAY || reply->elements != 2) return std::nullopt;
        const redisReply* name = reply->element[0];
        const redisReply* stored = reply->element[1];
        // For an unknown player Redis still answers with two elements, both nil, so the types have
        // to be checked before the strings are read.
        if (name->type != REDIS_REPLY_STRING || stored->type != REDIS_REPLY_STRING)
            return std::nullopt;
        const std::string offered = TokenHash(token);
        // The lengths are compared first because CRYPTO_memcmp reads the same count from both
        // sides. It takes equally long wherever the first difference is, so timing does not tell
        // how much of the hash matched.
        if (stored->len != offered.size() ||
            CRYPTO_memcmp(stored->str, offered.data(), offered.size()) != 0)
            return std::nullopt;
        return std::string(name->str, name->len);
    });
}

std::int64_t ScoreStore::Report(const std::string& leaderboard, const std::string& playerId,
                                std::int64_t score) {
    return WithConnection([&](Connection& connection) {
        const std::string key = BoardKeyPrefix + leaderboard;
        // GT lets an existing score only rise, and a new player is still added. Redis decides this
        // in one step, so two reports at once cannot leave the lower one.
        connection.Command({"ZADD", key, "GT", std::to_string(score), playerId});
        // ZADD answers with a count of added members, not with the score, so the best is read
        // back. With 340 stored, reporting 300 returns 340.
        auto best = connection.Command({"ZSCORE", key, playerId});
        if (best->type != REDIS_REPLY_STRING) throw StoreError("the best score went missing");
        return ParseInteger(best->str, best->len);
    });
}

std::string ScoreStore::NameOf(Connection& connection, const std::string& playerId) {
    auto name = connection.Command({"HGET", PlayerKeyPrefix + playerId, "name"});
    return name->type == REDIS_REPLY_STRING ? std::string(name->str, name->len) : "";
}

ScoreEntry ScoreStore::Entry(const std::string& leaderboard, const std::string& playerId) {
    return WithConnection([&](Connection& connection) {
        ScoreEntry entry;
        entry.playerId = playerId;
        entry.playerName = NameOf(connection, playerId);
        const std::string key = BoardKeyPrefix + leaderboard;
        auto score = connection.Command({"ZSCORE", key, playerId});
        // A player without a score on this board is a normal case: the entry goes back with just
        // the identifier and name.
        if (score->type != REDIS_REPLY_STRING) return entry;
        auto rank = connection.Command({"ZREVRANK", key, playerId});
        if (rank->type != REDIS_REPLY_INTEGER) return entry;
        // Filled in only once both replies are good, so an entry never carries a score without its
        // rank. ZREVRANK counts from 0 at the highest score, hence the 1 added.
        entry.value = ParseInteger(score->str, score->len);
        entry.rank = static_cast<std::int32_t>(rank->integer + 1);
        return entry;
    });
}

std::vector<ScoreEntry> ScoreStore::Top(const std::string& leaderboard, int count) {
    // A count of 0 would make the end index below -1, which Redis takes as the last element, and
    // so return the whole board.
    if (count <= 0) return {};
    return WithConnection([&](Connection& connection) {
        auto reply = connection.Command({"ZREVRANGE", BoardKeyPrefix + leaderboard, "0",
                                         std::to_string(count - 1), "WITHSCORES"});
        std::vector<ScoreEntry> top;
        if (reply->type != REDIS_REPLY_ARRAY) return top;
        // The reply is flat, with each member followed by its score, so the loop moves in pairs:
        // the member at index 4 has its score at 5 and is rank 3.
        for (std::size_t i = 0; i + 1 < reply->elements; i += 2) {
            ScoreEntry entry;
            entry.playerId.assign(reply->element[i]->str, reply->element[i]->len);
            entry.value = ParseInteger(reply->element[i + 1]->str, reply->element[i + 1]->len);
            entry.rank = static_cast<std::int32_t>(i / 2 + 1);
            top.push_back(std::move(entry));
        }
        // One more command for each entry, on the same connection; a player whose name is missing
        // gets an empty one.
        for (ScoreEntry& entry : top) entry.playerName = NameOf(connection, entry.playerId);
        return top;
    });
}

}  // namespace Server
