// The statistics table as "statistics.dat" keeps it: six values in a fixed order. Every
// operation takes a statistic the table holds (a KeyNotFoundError otherwise).
//   if (table.TryToSetValue(StatisticType::ClassicMaxScore, 340)) ...;   // a new best
#pragma once

#include <cstdint>
#include <string_view>

#include "Systems/StatisticSystem/StatisticType.h"
#include "Utils/Serialization/OrderedMap.h"
#include "Utils/Serialization/RecordTraits.h"

namespace Data::Statistics {

class StatisticData {
public:
    using StatisticType = Systems::StatisticSystem::StatisticType;

    // A new table: the six statistics at 0, in the file's order.
    StatisticData();

    // Stores `value` when it is larger than the stored one; true when it did.
    bool TryToSetValue(StatisticType type, std::uint32_t value);
    void IncreaseValue(StatisticType type);
    std::uint32_t Get(StatisticType type) const;

    Utils::Serialization::OrderedMap<StatisticType, std::uint32_t> Data;

    static constexpr std::string_view RecordName = "Data.Statistics.StatisticData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("Data", self.Data);
    }
    bool operator==(const StatisticData&) const = default;

private:
    std::uint32_t& Entry(StatisticType type);
};

}  // namespace Data::Statistics

template <>
struct Utils::Serialization::EnumName<Systems::StatisticSystem::StatisticType> {
    static constexpr std::string_view value = "Systems.StatisticSystem.StatisticType";
};
