// Region walks over a landscape of 10,000 authored tiles (support/AuthoredBoard.h, one
// asset per section as in the game): the regions through 64 random tiles, for each
// section kind and without a filter, as the list GetRecursiveConnectedNeighborsOf builds
// and as the bare VisitRegion. The counter "ns/tile" is the cost of one reached tile.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

#include "Data/GridVisitor.h"
#include "support/AuthoredBoard.h"

namespace {

struct Landscape {
    Landscape() : board(10000, 7, false), visitor(board.board.grid) {
        for (int i = 0; i < 64; ++i)
            starts.push_back(board.points[board.random() % board.points.size()]);
        queries.push_back({});
        for (const CellSection* kind : board.Kinds()) queries.push_back({kind});
    }
    AuthoredBoard board;
    Data::GridVisitor<TestCell> visitor;
    std::vector<Data::Point> starts;
    std::vector<Data::GridVisitorQuery> queries;
};

Landscape& Shared() {
    static Landscape landscape;
    return landscape;
}

template <typename Walk>
void Run(benchmark::State& state, Walk walk) {
    Landscape& landscape = Shared();
    std::size_t reached = 0;
    for (auto _ : state)
        for (const auto& query : landscape.queries)
            for (const auto& start : landscape.starts) reached += walk(landscape, start, query);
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

BENCHMARK(RegionList)->Unit(benchmark::kMillisecond);
BENCHMARK(RegionVisit)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
