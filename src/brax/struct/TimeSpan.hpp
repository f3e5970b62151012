#pragma once

#include <string_view>

#include "brax/content/ISerializable.hpp"
#include "brax/object/ICloneable.hpp"
#include "brax/object/IComparable.hpp"

namespace brax {

/// A duration in milliseconds. It is a plain value: copy it to keep it.
class TimeSpan final : public Object, public IComparable, public ICloneable, public ISerializable {
public:
    static void describe(ClassBuilder<TimeSpan>& type);

    explicit TimeSpan(double milliseconds = 0) : mTotalMilliseconds(milliseconds) {}
    static TimeSpan fromParts(double days = 0, double hours = 0, double minutes = 0, double seconds = 0,
                              double milliseconds = 0);
    /// Reads a duration such as "P1DT2H" or "PT1.5S", from its "P" on; a malformed one is an error.
    static TimeSpan fromString(std::string_view text);

    int ticks() const;
    void setTicks(int ticks) { mTotalMilliseconds = ticks; }
    double totalMicroseconds() const { return mTotalMilliseconds * 1000; }
    void setTotalMicroseconds(double microseconds) { mTotalMilliseconds = microseconds / 1000; }
    double totalMilliseconds() const { return mTotalMilliseconds; }
    void setTotalMilliseconds(double milliseconds) { mTotalMilliseconds = milliseconds; }
    double totalSeconds() const { return mTotalMilliseconds * 0.001; }
    void setTotalSeconds(double seconds) { mTotalMilliseconds = seconds * 1000; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalMinutes() / 60; }
    double totalDays() const { return totalHours() / 24; }

    // The parts, as a clock would show them. Those of a negative span are negative.
    int microseconds() const;
    int milliseconds() const;
    int seconds() const;
    int minutes() const;
    int hours() const;

    // These change the span in place.
    TimeSpan& zero();
    TimeSpan& accrue(const TimeSpan& other);
    TimeSpan& dissipate(const TimeSpan& other);
    TimeSpan& modulo(const TimeSpan& other);
    TimeSpan& scale(double factor);
    TimeSpan& abs();

    TimeSpan add(const TimeSpan& other) const;
    TimeSpan subtract(const TimeSpan& other) const;

    bool equals(const Object& other) const override;
    int compareTo(const Object& other) const override;
    Ref<Object> clone() const override;
    Ref<Object> cloneDeep() const override { return clone(); }

    /// "1h:2m:3s:4ms:500us".
    std::string toString() const override;
    Xml serialize(Xml element, const PropertySerialMetadata* description) const override;
    void deserialize(const Xml& element, const PropertySerialMetadata* description) override;

private:
    double mTotalMilliseconds;
};

} // namespace brax
