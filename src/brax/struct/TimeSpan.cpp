/*
 * Keeps a duration as one double of milliseconds and derives everything else from it. Factories
 * add up their parts into that number, and the clock parts are remainders of the totals. The
 * in-place operations return the span itself so that calls can be chained, while add and subtract
 * work on a copy. The XML form is the bare number.
 */
#include "brax/struct/TimeSpan.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "brax/diagnostics/Diagnostics.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/data/Regex.hpp"
#include "platform/data/Xml.hpp"

namespace brax {

using platform::parseNumber;

namespace {

// The remainder takes the sign of the total and loses its fraction. For 3723004.5 ms the total of
// seconds is 3723.0045, whose remainder by 60 is 3.0045, so the part is 3.
int partOf(double total, double perNextUnit) {
    return platform::toInt32(std::fmod(total, perNextUnit));
}

} // namespace

void TimeSpan::describe(ClassBuilder<TimeSpan>& type) {
    type.name("com.ostrel.brax.struct::TimeSpan");
    type.property("totalMilliseconds", &TimeSpan::mTotalMilliseconds);
}

// Parts need not stay within their clock range: 90 minutes simply add 5400000 ms.
TimeSpan TimeSpan::fromParts(double days, double hours, double minutes, double seconds, double milliseconds) {
    return TimeSpan(days * 86400000 + hours * 3600000 + minutes * 60000 + seconds * 1000 + milliseconds);
}

TimeSpan TimeSpan::fromString(std::string_view text) {
    // From its first "P" to the end of the text, with at least one part, and a part after any "T"; only the
    // seconds may have a fraction.
    static const platform::Regex grammar(
        R"(P(?:(\d+)Y)?(?:(\d+)M)?(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d+)?)S)?)?)");
    // In the order of the groups in the grammar, which must change together with it. A year counts
    // as 365.25 days and a month as a twelfth of that. An M before the T is months, one after it
    // minutes.
    constexpr std::array SECONDS_PER_PART{31557600, 2629800, 86400, 3600, 60, 1};

    const std::size_t start = text.find('P');
    // Without a "P" there is no match, and substr is not called with npos, which would throw.
    const auto match =
        start == std::string_view::npos ? std::nullopt : grammar.matchWhole(text.substr(start));
    bool hasPart = false;
    double seconds = 0;
    for (std::size_t i = 0; match && i < SECONDS_PER_PART.size(); ++i) {
        if (const auto part = match->group(i + 1)) {
            hasPart = true;
            // "P1DT2H" adds 86400 and 7200, so the span is 93600 seconds, or 93600000 ms.
            seconds += parseNumber(*part) * SECONDS_PER_PART[i];
        }
    }
    // The grammar alone accepts a bare "P" and a trailing "T" as in "P1DT"; both are turned down
    // here. With no match hasPart is false, so match is not dereferenced.
    if (!hasPart || match->group(0)->ends_with('T'))
        Diagnostics::fail(fmt::format("Input string does not match the required time format: '{}'", text));
    return TimeSpan(seconds * 1000);
}

int TimeSpan::ticks() const {
    return platform::toInt32(mTotalMilliseconds);
}

int TimeSpan::microseconds() const {
    return partOf(totalMicroseconds(), 1000);
}

int TimeSpan::milliseconds() const {
    return partOf(totalMilliseconds(), 1000);
}

int TimeSpan::seconds() const {
    return partOf(totalSeconds(), 60);
}

int TimeSpan::minutes() const {
    return partOf(totalMinutes(), 60);
}

// Whole days are left out: a span of 26 hours gives 2.
int TimeSpan::hours() const {
    return partOf(totalHours(), 24);
}

TimeSpan& TimeSpan::zero() {
    mTotalMilliseconds = 0;
    return *this;
}

TimeSpan& TimeSpan::accrue(const TimeSpan& other) {
    mTotalMilliseconds += other.mTotalMilliseconds;
    return *this;
}

TimeSpan& TimeSpan::dissipate(const TimeSpan& other) {
    mTotalMilliseconds -= other.mTotalMilliseconds;
    return *this;
}

TimeSpan& TimeSpan::modulo(const TimeSpan& other) {
    // The result has the sign of this span, not of the other: -90 s modulo 60 s is -30 s.
    mTotalMilliseconds = std::fmod(mTotalMilliseconds, other.mTotalMilliseconds);
    return *this;
}

TimeSpan& TimeSpan::scale(double factor) {
    mTotalMilliseconds *= factor;
    return *this;
}

TimeSpan& TimeSpan::abs() {
    mTotalMilliseconds = std::abs(mTotalMilliseconds);
    return *this;
}

TimeSpan TimeSpan::add(const TimeSpan& other) const {
    return TimeSpan(*this).accrue(other);
}

TimeSpan TimeSpan::subtract(const TimeSpan& other) const {
    return TimeSpan(*this).dissipate(other);
}

bool TimeSpan::equals(const Object& other) const {
    const auto* span = dynamic_cast<const TimeSpan*>(&other);
    // The doubles are compared exactly, with no tolerance; an object of another class is unequal.
    return span && span->mTotalMilliseconds == mTotalMilliseconds;
}

int TimeSpan::compareTo(const Object& other) const {
    const double theirs = Value(&other).to<const TimeSpan*>()->mTotalMilliseconds;
    // Gives 1, 0 or -1: for 5 against 3 it is 1 - 0.
    return (mTotalMilliseconds > theirs) - (mTotalMilliseconds < theirs);
}

Ref<Object> TimeSpan::clone() const {
    return make<TimeSpan>(*this);
}

std::string TimeSpan::toString() const {
    return fmt::format("{}h:{}m:{}s:{}ms:{}us", hours(), minutes(), seconds(), milliseconds(),
                       microseconds());
}

// The element passed in is not used; the result is a new text node, whose number deserialize reads
// back as milliseconds.
Xml TimeSpan::serialize(Xml, const PropertySerialMetadata*) const {
    return Xml::textNode(platform::numberToString(mTotalMilliseconds));
}

void TimeSpan::deserialize(const Xml& element, const PropertySerialMetadata*) {
    mTotalMilliseconds = parseNumber(element.text());
}

} // namespace brax
