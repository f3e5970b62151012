#pragma once

#include "platform/core/Parking.hpp"

namespace tests {

/// For a test without an event loop: lets go, as it ends, of what removals have parked, as the loop does
/// between events, so that the next test in the same program does not count it among its own. Declare it
/// first, so that it goes last.
class ReleaseParked {
public:
    ReleaseParked() = default;
    ReleaseParked(const ReleaseParked&) = delete;
    ReleaseParked& operator=(const ReleaseParked&) = delete;
    ~ReleaseParked() { platform::releaseParked(); }
};

} // namespace tests
