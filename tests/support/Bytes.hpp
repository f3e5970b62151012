#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tests {

/// Bytes from pairs of hexadecimal digits and texts in single quotes: "06 07 'abc'".
std::string bytesOf(std::string_view notation);

/// How many damaged copies were read, and how many refused.
struct MutationOutcome {
    int accepted = 0;
    int refused = 0;
};

/// Gives `read` damaged copies of valid data, the same ones in every run. It may refuse each with a
/// `platform::Error`; any other exception passes on and fails the test.
MutationOutcome readMutations(const std::string& valid, int count,
                              const std::function<void(const std::string&)>& read);

} // namespace tests
