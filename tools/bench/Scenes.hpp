#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tools {

class FrameMeter;
class GameDriver;

/// A stretch of the real game whose frames are timed.
struct Scene {
    std::string_view name;
    std::vector<double> (*play)(GameDriver& driver, FrameMeter& meter);

    /// The milliseconds of each frame. The game is launched afresh, so the scene has to decode and draw all
    /// that a player would meet in it for the first time.
    std::vector<double> run() const;

    static std::span<const Scene> all();
};

} // namespace tools
