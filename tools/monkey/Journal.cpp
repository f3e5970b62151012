/*
 * Keeps the latest deeds as finished lines, dropping the oldest once 60 are held.
 */
#include "monkey/Journal.hpp"

#include <fmt/format.h>

#include "platform/runtime/Runtime.hpp"

namespace tools {

using platform::Runtime;

namespace {
constexpr std::size_t MOST_LINES = 60;
}

void Journal::note(const std::string& deed) {
    if (mLines.size() == MOST_LINES) mLines.pop_front();
    // Before a runtime exists, the frame is given as 0.
    mLines.push_back(
        fmt::format("{:7}  {}\n", Runtime::exists() ? Runtime::current().frameCount() : 0, deed));
}

std::string Journal::text() const {
    return fmt::format("{}", fmt::join(mLines, ""));
}

} // namespace tools
