#pragma once

#include "platform/core/Object.hpp"

namespace platform {

/// A moment, as milliseconds since the start of 1970 (UTC).
class Date : public Object {
public:
    /// The moment as the local calendar and clock show it. January is month 0, Sunday is weekday 0.
    struct Fields {
        int year = 1970;
        int month = 0;
        int day = 1;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int weekday = 0;
    };

    /// Now, by the host's calendar.
    Date();
    explicit Date(double time) : mTime(time) {}
    /// The weekday is not read.
    static Date fromLocal(const Fields& fields);

    double time() const { return mTime; }
    Fields local() const;
    /// The local time, as "Thu Jan 1 09:30:00 GMT+0100 2026".
    std::string longText() const;
    /// The local time of day, as "09:30:00".
    std::string clockText() const;

private:
    double mTime;
};

} // namespace platform
