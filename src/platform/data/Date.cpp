#include "platform/data/Date.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/data/Errors.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

namespace {

constexpr int FIRST_C_YEAR = 1900;
constexpr double LATEST_TIME = 8.64e15;

double now() {
    if (Runtime::exists()) return std::floor(Runtime::current().host().epochTime());
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

Date::Date() : mTime(now()) {}

Date Date::fromLocal(const Fields& fields) {
    std::tm local{.tm_sec = fields.seconds,
                  .tm_min = fields.minutes,
                  .tm_hour = fields.hours,
                  .tm_mday = fields.day,
                  .tm_mon = fields.month,
                  .tm_year = fields.year - FIRST_C_YEAR,
                  .tm_isdst = -1};
    return Date(static_cast<double>(std::mktime(&local)) * 1000);
}

Date::Fields Date::local() const {
    if (!(std::abs(mTime) <= LATEST_TIME)) throw RangeError("Invalid date.");
    const auto seconds = static_cast<std::time_t>(std::floor(mTime / 1000));
    std::tm t{};
    localtime_r(&seconds, &t);
    return {t.tm_year + FIRST_C_YEAR, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

} // namespace platform
