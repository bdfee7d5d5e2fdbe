// The identifiers of the two online leaderboards, as the game-services client knows them.
#pragma once

namespace Config {

struct GPGSIds {
    static constexpr const char* leaderboard_classic = "leaderboard_classic";
    static constexpr const char* leaderboard_blitz = "leaderboard_blitz";
};

}  // namespace Config
