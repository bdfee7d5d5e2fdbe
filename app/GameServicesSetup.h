// The game-services client a run uses: the online client of a leaderboard server when one
// is given (--leaderboard URL, else the "LeaderboardServer" preference), otherwise the local
// client of the data directory; and the leaderboard screen of a headless run, which prints
// the best ten and the player's rank.
#pragma once

#include <optional>
#include <string>

namespace App {

inline constexpr const char* LeaderboardServerPreference = "LeaderboardServer";

void InstallGameServices(const std::optional<std::string>& serverUrl);
// Signs in (silently, else manually), shows the mode's leaderboard ("classic" or "blitz") and
// prints it; 0 when it was shown, 1 when the sign-in or the load failed.
int ShowLeaderboard(const std::string& mode);

}  // namespace App
