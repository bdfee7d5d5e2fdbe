/*
 * Works out a quest's tile count as the base plus twice the total, so 5 and 4 give 13; Read
 * ignores its reader and returns a fresh calculator.
 */
#include "Systems/QuestsSystem/ConnectionCalculator.h"

std::int32_t ConnectionCalculator::CalculateAriphmetic(std::int32_t baseCount,
                                                       std::int32_t totalCount) const {
    // 32-bit wrap-around rather than undefined overflow.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(baseCount) +
                                     2u * static_cast<std::uint32_t>(totalCount));
}

std::shared_ptr<ConnectionCalculator> ConnectionCalculator::Read(const Runtime::AssetReader&) {
    return std::make_shared<ConnectionCalculator>();
}
