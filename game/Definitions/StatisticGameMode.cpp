/*
 * Ties a game mode to the three statistics that hold its results. The mode is resolved by name in
 * the game modes' folder, and the statistics are read through one shared table of names.
 */
#include "Definitions/StatisticGameMode.h"

#include "Runtime/Resources/AssetReader.h"

namespace {

using StatisticType = StatisticGameMode::StatisticType;

// The authored names are spelled like the enumerators. A new statistic for a mode needs a row here
// before assets can name it; the same names are accepted for all three keys.
StatisticType ReadType(const Runtime::AssetReader& reader) {
    return reader.AsEnum<StatisticType>({{"BlitzPlayedGames", StatisticType::BlitzPlayedGames},
                                         {"BlitzMaxScore", StatisticType::BlitzMaxScore},
                                         {"BlitzMaxHexes", StatisticType::BlitzMaxHexes},
                                         {"ClassicPlayedGames", StatisticType::ClassicPlayedGames},
                                         {"ClassicMaxScore", StatisticType::ClassicMaxScore},
                                         {"ClassicMaxHexes", StatisticType::ClassicMaxHexes}});
}

}  // namespace

std::shared_ptr<StatisticGameMode> StatisticGameMode::Read(const Runtime::AssetReader& reader) {
    auto mode = std::make_shared<StatisticGameMode>();
    mode->gameMode = reader.Member("gameMode").AsReference<GameMode>(GameMode::Folder);
    mode->maxScore = ReadType(reader.Member("maxScore"));
    mode->maxHexes = ReadType(reader.Member("maxHexes"));
    mode->playedGames = ReadType(reader.Member("playedGames"));
    return mode;
}
