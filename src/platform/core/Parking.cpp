#include "platform/core/Parking.hpp"

#include <vector>

namespace platform {

namespace {

// Never destroyed, because the destructors of other statics may still park.
std::vector<std::shared_ptr<const void>>& parked() {
    static auto* objects = new std::vector<std::shared_ptr<const void>>;
    return *objects;
}

} // namespace

void park(std::shared_ptr<const void> object) {
    if (object) parked().push_back(std::move(object));
}

void releaseParked() {
    // One at a time, because a destructor may park more.
    while (!parked().empty()) {
        const auto last = std::move(parked().back());
        parked().pop_back();
    }
}

} // namespace platform
