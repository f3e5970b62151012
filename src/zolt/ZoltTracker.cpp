/*
 * Turns an event into a lower-case task name, and gives it to the listeners first and then to the
 * connector, if that still exists.
 */
#include "zolt/ZoltTracker.hpp"

#include <fmt/format.h>

#include "ws/QTRVTrackingConnector.hpp"
#include "zolt/Zirez.hpp"

namespace zolt {

void ZoltTracker::report(std::string event) const {
    for (char& letter : event) letter = static_cast<char>(std::tolower(letter));
    // At levelInd 0, TQ_IGNITED_GAS becomes tq_ignited_gas_1.
    const std::string task = fmt::format("{}_{}", event, Zirez::instance()->levelInd + 1);
    onTask.trigger(task);
    if (const auto connector = mConnector.lock()) {
        connector->completeTask(task);
        connector->commitTasks();
    }
}

} // namespace zolt
