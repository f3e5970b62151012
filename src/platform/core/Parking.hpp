#pragma once

#include <memory>
#include <utility>

namespace platform {

/// Keeps an object alive until the loop is between events, so that nothing is destroyed while one of
/// its own functions may still be running.
void park(std::shared_ptr<const void> object);

/// Empties an owning link and parks what it held.
template <class T>
void retire(std::shared_ptr<T>& link) {
    park(std::exchange(link, nullptr));
}

/// Lets go of all that is parked. The event loop calls it between events.
void releaseParked();

} // namespace platform
