#pragma once

#include "platform/core/Error.hpp"
#include "platform/events/Event.hpp"

namespace platform {

/// An exception has left a handler. The runtime raises it, and the loop goes on.
class UncaughtErrorEvent : public Event {
public:
    static constexpr EventType<UncaughtErrorEvent> UNCAUGHT_ERROR{"uncaughtError"};

    explicit UncaughtErrorEvent(const Error& error) : Event(UNCAUGHT_ERROR.name, false), error(error) {}

    const Error& error;
};

} // namespace platform
