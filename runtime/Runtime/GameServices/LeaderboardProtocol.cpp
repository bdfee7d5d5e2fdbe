/*
 * Checks and converts what crosses between leaderboard client and server. The checks return false
 * for bad text, ParseAuthorization builds on IsHex and returns nothing for a bad header, and
 * EntryFromJson throws, so callers must catch there.
 */
#include "Runtime/GameServices/LeaderboardProtocol.h"

#include <stdexcept>

namespace Runtime::GameServices::LeaderboardProtocol {

bool IsServerUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool IsLeaderboardId(std::string_view id) {
    if (id.empty() || id.size() > MaxLeaderboardIdLength) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    return true;
}

bool IsHex(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool IsPlayerName(std::string_view name) {
    // size() counts bytes, so 16 two-byte UTF-8 characters reach the limit.
    if (name.empty() || name.size() > MaxNameLength) return false;
    for (char c : name) {
        // char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative and
        // fail the 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

std::string AuthorizationValue(const std::string& playerId, const std::string& token) {
    return "Bearer " + playerId + ":" + token;
}

std::optional<std::pair<std::string, std::string>> ParseAuthorization(std::string_view value) {
    constexpr std::string_view prefix = "Bearer ";
    // substr clamps to a shorter value, so a short header just compares unequal.
    if (value.substr(0, prefix.size()) != prefix) return std::nullopt;
    value.remove_prefix(prefix.size());
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string playerId(value.substr(0, colon));
    std::string token(value.substr(colon + 1));
    // Exact lengths and hex digits also rule out an empty part or a second colon.
    if (!IsHex(playerId, PlayerIdLength) || !IsHex(token, TokenLength)) return std::nullopt;
    return std::pair{std::move(playerId), std::move(token)};
}

nlohmann::json EntryToJson(const ScoreEntry& entry) {
    return {{"playerId", entry.playerId},
            {"name", entry.playerName},
            {"score", entry.value},
            {"rank", entry.rank}};
}

ScoreEntry EntryFromJson(const nlohmann::json& json) {
    ScoreEntry entry;
    // at() throws on a missing key and get() on an incompatible JSON type.
    entry.playerId = json.at("playerId").get<std::string>();
    entry.playerName = json.at("name").get<std::string>();
    entry.value = json.at("score").get<std::int64_t>();
    entry.rank = json.at("rank").get<std::int32_t>();
    // Rank -1 passes, as it marks a player without a score.
    if (entry.value < 0 || entry.value > MaxScore || entry.rank < -1)
        throw std::invalid_argument("score entry out of range");
    return entry;
}

}  // namespace Runtime::GameServices::LeaderboardProtocol
