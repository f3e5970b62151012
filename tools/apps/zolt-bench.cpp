/*
 * Prints the frame times of benchmark scenes. Without an argument each scene runs in turn and
 * gives a summary line; with one, the named scene runs alone and its times come out unsorted. The
 * exit code is 2 for a wrong command line and 1 for an exception.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bench/Scenes.hpp"

namespace {

constexpr const char* USAGE = R"(Usage: zolt-bench [SCENE]

Times whole frames of the real game at 1920 by 1080, and prints one line a scene: NAME MEDIAN_MS WORST_MS.
Given the name of a scene, it prints the milliseconds of each of its frames instead.
)";

void printSummary(const tools::Scene& scene) {
    std::vector<double> times = scene.run();
    // Times of 5, 9, 6 and 7 become 5, 6, 7, 9, so index 4 / 2 gives 7 as the median and the last
    // one, 9, is the worst.
    std::ranges::sort(times);
    fmt::print("{} {:.3f} {:.3f}\n", scene.name, times[times.size() / 2], times.back());
}

} // namespace

int main(int count, char** arguments) {
    const auto scenes = tools::Scene::all();
    const auto named = std::ranges::find(scenes, count == 2 ? arguments[1] : "", &tools::Scene::name);
    if (count > 1 && named == scenes.end()) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    try {
        if (count == 1)
            std::ranges::for_each(scenes, printSummary);
        else
            fmt::print("{:.3f}\n", fmt::join(named->run(), "\n"));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
