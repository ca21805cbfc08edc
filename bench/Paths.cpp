// How the route search grows with the map.
#include "bench/Measure.h"
#include "bench/Subjects.h"
#include "features/city/path/AStar.h"

namespace bench {
namespace {

const int kRounds = repeats(41);

// The goal is walled into the far corner, so the search goes through every other cell before it tries the wall.
double timeWorstSearch(int side) {
    game::WalkGrid grid(side, side);
    const int last = side - 1;
    for (const game::Cell wall : {game::Cell{last - 1, last}, {last - 1, last - 1}, {last, last - 1}})
        grid.block(wall);
    const double start = processorMilliseconds();
    if (game::AStar::findPath(grid, {0, 0}, {last, last}).empty())
        throw std::runtime_error("The search found no route to the wall.");
    return processorMilliseconds() - start;
}

} // namespace

void searchPaths(Profile) {
    Samples small, large;
    for (int round = 0; round < kRounds; ++round) {
        small.push_back(timeWorstSearch(200));
        large.push_back(timeWorstSearch(400));
    }
    // The work is the same every time, so the fastest run is the one that was least disturbed.
    report("path_growth", std::ranges::min(large) / std::ranges::min(small));
    report("path_400_ms", std::ranges::min(large));
}

} // namespace bench
