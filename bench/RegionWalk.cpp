// Region walks over a landscape of 10,000 authored tiles (support/AuthoredBoard.h: one
// asset per section as in the game, each tile the best fit of 8): large regions, for each
// section kind (argument 1: what the game asks) or without a filter (argument 0), as the
// list GetRecursiveConnectedNeighborsOf builds and as the bare VisitRegion. The counter
// "ns/tile" is the cost of one reached tile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Data/GridVisitor.h"
#include "support/AuthoredBoard.h"

namespace {

// A query with the tiles it starts from: of 512 random tiles, the 64 whose regions are
// largest, since the game's costly walks are those over regions that grew large.
struct Walks {
    Data::GridVisitorQuery query;
    std::vector<Data::Point> starts;
};

struct Landscape {
    Landscape() : board(10000, 7, false, 8), visitor(board.board.grid) {
        for (const CellSection* kind : board.Kinds()) filtered.push_back(Choose({kind}));
        plain.push_back(Choose({}));
    }
    Walks Choose(const Data::GridVisitorQuery& query) {
        std::vector<std::pair<std::size_t, Data::Point>> sized;
        for (int i = 0; i < 512; ++i) {
            const Data::Point start = board.points[board.random() % board.points.size()];
            sized.emplace_back(visitor.GetRecursiveConnectedNeighborsOf(start, query).size(),
                               start);
        }
        std::sort(sized.begin(), sized.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        Walks walks{query, {}};
        for (std::size_t i = 0; i < 64; ++i) walks.starts.push_back(sized[i].second);
        return walks;
    }
    AuthoredBoard board;
    Data::GridVisitor<TestCell> visitor;
    std::vector<Walks> filtered;
    std::vector<Walks> plain;
};

Landscape& Shared() {
    static Landscape landscape;
    return landscape;
}

template <typename Walk>
void Run(benchmark::State& state, Walk walk) {
    Landscape& landscape = Shared();
    const auto& queries = state.range(0) != 0 ? landscape.filtered : landscape.plain;
    std::size_t reached = 0;
    std::size_t count = 0;
    for (auto _ : state)
        for (const Walks& walks : queries)
            for (const auto& start : walks.starts) {
                reached += walk(landscape, start, walks.query);
                ++count;
            }
    state.counters["tiles/walk"] = static_cast<double>(reached) / static_cast<double>(count);
    state.counters["ns/tile"] =
        benchmark::Counter(static_cast<double>(reached) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RegionList(benchmark::State& state) {
    Run(state,
        [](Landscape& landscape, const Data::Point& start, const Data::GridVisitorQuery& query) {
            auto region = landscape.visitor.GetRecursiveConnectedNeighborsOf(start, query);
            benchmark::DoNotOptimize(region.data());
            return region.size();
        });
}

void RegionVisit(benchmark::State& state) {
    Run(state,
        [](Landscape& landscape, const Data::Point& start, const Data::GridVisitorQuery& query) {
            std::size_t count = 0;
            landscape.visitor.VisitRegion(start, query,
                                          [&count](const Data::Point&, const ICell&,
                                                   std::span<const Data::Point>) { ++count; });
            return count;
        });
}

}  // namespace

BENCHMARK(RegionList)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(RegionVisit)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
