/*
 * Keeps the six statistics in an ordered map that is filled at construction; reads and writes look
 * a type up through Entry, so none of them adds a missing one.
 */
#include "Data/Statistics/StatisticData.h"

#include <limits>
#include <string>

#include "Runtime/Core/Errors.h"

namespace Data::Statistics {

StatisticData::StatisticData() {
    for (StatisticType type : {StatisticType::BlitzMaxHexes, StatisticType::BlitzMaxScore,
                               StatisticType::BlitzPlayedGames, StatisticType::ClassicMaxHexes,
                               StatisticType::ClassicMaxScore, StatisticType::ClassicPlayedGames})
        Data.emplace(type, 0u);
}

std::uint32_t& StatisticData::Entry(StatisticType type) {
    auto found = Data.find(type);
    if (found == Data.end())
        throw Runtime::KeyNotFoundError("The statistics table has no statistic " +
                                        std::to_string(static_cast<std::int32_t>(type)));
    return found->second;
}

std::uint32_t StatisticData::Get(StatisticType type) const {
    // The cast lets a const read share Entry's lookup and error; Entry changes nothing and the
    // value is returned as a copy.
    return const_cast<StatisticData&>(*this).Entry(type);
}

bool StatisticData::TryToSetValue(StatisticType type, std::uint32_t value) {
    std::uint32_t& stored = Entry(type);
    if (value <= stored) return false;
    stored = value;
    return true;
}

void StatisticData::IncreaseValue(StatisticType type) {
    std::uint32_t& stored = Entry(type);
    // Stops at 4294967295, because one more step would wrap the count to 0.
    if (stored < std::numeric_limits<std::uint32_t>::max()) ++stored;
}

}  // namespace Data::Statistics
