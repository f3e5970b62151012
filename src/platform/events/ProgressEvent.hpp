#pragma once

#include "platform/events/Event.hpp"

namespace platform {

/// More of a transfer has arrived.
class ProgressEvent : public Event {
public:
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(double bytesLoaded, double bytesTotal)
        : Event(PROGRESS.name, false), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    double bytesLoaded;
    double bytesTotal;
};

} // namespace platform
