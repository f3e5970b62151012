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

private:
    double mTime;
};

} // namespace platform
