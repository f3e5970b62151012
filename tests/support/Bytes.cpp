/*
 * Makes byte strings for tests of binary readers, either spelled out in a short notation or as
 * damaged copies of valid data.
 */
#include "support/Bytes.hpp"

#include <random>

#include "platform/core/Error.hpp"

namespace tests {

namespace {

void damage(std::string& data, std::mt19937& random) {
    // The added 1 avoids a division by zero on empty data and lets the place be the very end,
    // which the string calls below accept.
    const std::size_t at = random() % (data.size() + 1);
    const std::size_t length = 1 + random() % 12;
    switch (random() % 6) {
        case 0:
            data.resize(at);
            break;
        case 1:
            data.erase(at, length);
            break;
        case 2:
            data.insert(at, data.substr(random() % (data.size() + 1), length * 4));
            break;
        case 3: // The largest of lengths and counts.
            data.replace(at, 1, 4, '\xFF');
            break;
        case 4: // Markers and references.
            data.replace(at, 1, 1, static_cast<char>(random() % 20));
            break;
        default:
            data.replace(at, 1, 1, static_cast<char>(random()));
    }
}

} // namespace

std::string bytesOf(std::string_view notation) {
    std::string bytes;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        if (notation[i] == '\'') {
            while (notation.at(++i) != '\'') bytes += notation[i];
        } else if (notation[i] != ' ') {
            // Steps over the second digit here and leaves the first to the loop. A quote that is
            // never closed ends in `std::out_of_range` from `at`.
            bytes += static_cast<char>(std::stoi(std::string(notation.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

MutationOutcome readMutations(const std::string& valid, int count,
                              const std::function<void(const std::string&)>& read) {
    // Runs outside the `try`, so a refusal of the undamaged data fails the test.
    read(valid);
    std::mt19937 random(1);
    MutationOutcome outcome;
    for (int i = 0; i < count; ++i) {
        std::string data = valid;
        // Copies get one, two or three flaws in turn.
        for (int flaws = 0; flaws <= i % 3; ++flaws) damage(data, random);
        try {
            read(data);
            ++outcome.accepted;
        } catch (const platform::Error&) {
            ++outcome.refused;
        }
    }
    return outcome;
}

} // namespace tests
