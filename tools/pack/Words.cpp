/*
 * Trims, splits and converts text without regard to locale. split and parseNumber both go through
 * trimmed, whose result is a view that lives no longer than the text it was cut from.
 */
#include "pack/Words.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tools {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (const auto part = trimmed(text.substr(0, end)); !part.empty()) parts.emplace_back(part);
        // The last part has no separator after it, so the step is held to the size; removing more
        // than is there would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A rest such as the "px" of "12px" fails the end test, and isfinite turns away the "inf" and
    // "nan" that from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

std::string formatNumber(double number) {
    std::string text = fmt::format("{:.6f}", number);
    // The point stops the erasing: "100.000000" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A tiny negative such as -0.0000001 is rounded to "-0.000000" and would come out as "-0".
    return text == "-0" ? "0" : text;
}

} // namespace tools
