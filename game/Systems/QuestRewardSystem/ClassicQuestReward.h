// The Classic reward of a completed quest: a number of tiles for the stock.
#pragma once

#include <cstdint>

class ClassicQuestReward {
public:
    explicit ClassicQuestReward(std::int32_t cellsReward) : cellsReward(cellsReward) {}
    std::int32_t CellsReward() const { return cellsReward; }

private:
    std::int32_t cellsReward;
};
