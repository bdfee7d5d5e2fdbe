// What the leaderboard server and its client say to each other over HTTP with JSON, in one
// place: the routes, the authorisation header, the JSON of a score entry and the bounds
// both sides check.
//   POST /v1/players                      {"name"}          -> 201 {"playerId","token","name"}
//   GET  /v1/players/me                   (authorised)      -> 200 {"playerId","name"}
//   POST /v1/leaderboards/<id>/scores     {"score"} (auth.) -> 200 {"best"}
//   GET  /v1/leaderboards/<id>?top=N&players=a,b            -> 200 {"top":[..],"players":[..]}
// Authorised requests carry "Authorization: Bearer <playerId>:<token>".
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/GameServices/GameServicesClient.h"

namespace Runtime::GameServices::LeaderboardProtocol {

inline constexpr std::string_view PlayersRoute = "/v1/players";
inline constexpr std::string_view MeRoute = "/v1/players/me";
inline constexpr std::string_view LeaderboardsRoute = "/v1/leaderboards/";
inline constexpr std::string_view ScoresSuffix = "/scores";

inline constexpr std::size_t MaxBodyBytes = 1024;
inline constexpr std::size_t MaxNameLength = 32;
inline constexpr std::size_t MaxLeaderboardIdLength = 64;
inline constexpr int MaxTop = 100;
inline constexpr std::size_t MaxFilterPlayers = 20;
inline constexpr std::size_t PlayerIdLength = 32;     // hexadecimal digits
inline constexpr std::size_t TokenLength = 64;        // hexadecimal digits
inline constexpr std::int64_t MaxScore = 4294967295;  // scores are unsigned 32-bit

// Whether `url` names a leaderboard server ("http://host:port" or "https://...").
bool IsServerUrl(std::string_view url);
// Letters, digits, '_' and '-', 1 to 64 of them.
bool IsLeaderboardId(std::string_view id);
// Exactly `length` lower-case hexadecimal digits.
bool IsHex(std::string_view text, std::size_t length);
// 1 to 32 printable characters (UTF-8 allowed), no control characters.
bool IsPlayerName(std::string_view name);

std::string AuthorizationValue(const std::string& playerId, const std::string& token);
// The player identifier and token of an authorisation header, when well formed.
std::optional<std::pair<std::string, std::string>> ParseAuthorization(std::string_view value);

nlohmann::json EntryToJson(const ScoreEntry& entry);
// Throws nlohmann::json errors or std::invalid_argument on a malformed entry.
ScoreEntry EntryFromJson(const nlohmann::json& json);

}  // namespace Runtime::GameServices::LeaderboardProtocol
