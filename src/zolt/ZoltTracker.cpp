#include "zolt/ZoltTracker.hpp"

#include <fmt/format.h>

#include "zolt/Zirez.hpp"

namespace zolt {

void ZoltTracker::report(std::string event) const {
    for (char& letter : event) letter = static_cast<char>(std::tolower(letter));
    onTask.trigger(fmt::format("{}_{}", event, Zirez::instance()->levelInd + 1));
}

} // namespace zolt
