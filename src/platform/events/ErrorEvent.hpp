#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace platform {

/// Work that ran between frames has failed.
class ErrorEvent : public Event {
public:
    static constexpr EventType<ErrorEvent> IO_ERROR{"ioError"};
    /// The runtime refused the access.
    static constexpr EventType<ErrorEvent> SECURITY_ERROR{"securityError"};

    ErrorEvent(EventType<ErrorEvent> type, std::string text)
        : Event(type.name, false), text(std::move(text)) {}

    std::string text;
};

} // namespace platform
