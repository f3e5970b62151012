/*
 * Converts between a moment in milliseconds and the host's local calendar, using the C library.
 * Reading the fields or a text goes through `localTime()`, which rejects times out of range.
 */
#include "platform/data/Date.hpp"

#include <fmt/chrono.h>

#include <cmath>
#include <ctime>

#include "platform/data/Errors.hpp"
#include "platform/runtime/Timer.hpp"

namespace platform {

namespace {

constexpr int FIRST_C_YEAR = 1900;
constexpr double LATEST_TIME = 8.64e15;

std::tm localTime(double time) {
    // Negated so that NaN, which fails every comparison, is rejected too.
    if (!(std::abs(time) <= LATEST_TIME)) throw RangeError("Invalid date.");
    // Rounds down rather than towards zero: -1 ms belongs to second -1, not 0.
    const auto seconds = static_cast<std::time_t>(std::floor(time / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

Date::Date() : mTime(getEpochTime()) {}

Date Date::fromLocal(const Fields& fields) {
    std::tm local{.tm_sec = fields.seconds,
                  .tm_min = fields.minutes,
                  .tm_hour = fields.hours,
                  .tm_mday = fields.day,
                  .tm_mon = fields.month,
                  .tm_year = fields.year - FIRST_C_YEAR,
                  .tm_isdst = -1};
    // With `tm_isdst` at -1, `mktime` itself decides on daylight saving. It also normalizes excess
    // fields, so month 12 becomes January of the next year.
    return Date(static_cast<double>(std::mktime(&local)) * 1000);
}

Date::Fields Date::local() const {
    const std::tm t = localTime(mTime);
    return {t.tm_year + FIRST_C_YEAR, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::string Date::longText() const {
    const std::tm t = localTime(mTime);
    // The day is passed separately to print "1" instead of "01".
    return fmt::format("{0:%a %b} {1} {0:%H:%M:%S GMT%z %Y}", t, t.tm_mday);
}

std::string Date::clockText() const {
    return fmt::format("{:%H:%M:%S}", localTime(mTime));
}

} // namespace platform
