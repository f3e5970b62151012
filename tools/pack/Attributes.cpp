/*
 * Hands out the attributes of one element as typed values. Every reader goes through `text`, which
 * takes the attribute off the list of unread ones; a missing one gives an empty result, and a
 * malformed one fails with its place. `finish` has to come after all the reading, since it takes
 * whatever is left for a mistake. The element is held by reference and must outlive the reader.
 */
#include "pack/Attributes.hpp"

#include <fmt/format.h>

#include "pack/Words.hpp"
#include "platform/art/ArtFile.hpp"

namespace tools {

std::optional<std::string> Attributes::text(std::string_view name) {
    const auto found = std::ranges::find(mUnread, name, &Element::Attribute::name);
    if (found == mUnread.end()) return {};
    std::string value = std::move(found->value);
    // A second request for the same name finds nothing, as if the attribute were missing.
    mUnread.erase(found);
    return value;
}

std::optional<std::vector<double>> Attributes::numbers(std::string_view name, std::size_t count,
                                                       std::string_view what) {
    const auto value = text(name);
    if (!value) return {};
    std::vector<double> found;
    for (const std::string& word : split(*value, " ,")) {
        const auto parsed = parseNumber(word);
        // A number too large in either direction is refused just like a word that is no number.
        if (!parsed || std::abs(*parsed) > platform::ArtFile::MAX_NUMBER) refuse(name, what);
        found.push_back(*parsed);
    }
    if (found.size() != count) refuse(name, what);
    return found;
}

std::optional<double> Attributes::number(std::string_view name) {
    const auto found = numbers(name, 1, "a number");
    return found ? std::optional(found->front()) : std::nullopt;
}

std::optional<int> Attributes::integer(std::string_view name) {
    const auto found = number(name);
    // Halves go away from zero: 2.5 gives 3, and -2.5 gives -3.
    return found ? std::optional(static_cast<int>(std::lround(*found))) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    const auto value = text(name);
    if (!value) return {};
    // A comparison in an expression gives 1 or 0.
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    refuse(name, "true or false");
}

std::optional<std::uint32_t> Attributes::color(std::string_view name) {
    auto value = text(name);
    if (!value) return {};
    std::string& hex = *value;
    // Each digit is doubled, so "#5fc" becomes "#55ffcc". Four characters without the "#" also
    // grow to seven, and the next check refuses them.
    if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos)
        refuse(name, "a colour such as #5ff2c0");
    // The check has left exactly six hexadecimal digits, so `stoul` cannot throw. "#ff8000" gives
    // 16744448.
    return static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
}

std::optional<platform::Point> Attributes::point(std::string_view name) {
    const auto found = numbers(name, 2, "two numbers");
    if (!found) return {};
    return platform::Point{found->at(0), found->at(1)};
}

std::optional<platform::Rectangle> Attributes::box(std::string_view name) {
    const auto found = numbers(name, 4, "\"x y width height\"");
    if (!found) return {};
    const platform::Rectangle box{found->at(0), found->at(1), found->at(2), found->at(3)};
    if (box.isEmpty()) refuse(name, "a box with a width and a height");
    return box;
}

std::optional<int> Attributes::indexAmong(std::string_view name, std::string_view words) {
    const auto value = text(name);
    if (!value) return {};
    const auto known = split(words);
    const auto found = std::ranges::find(known, *value);
    if (found == known.end()) refuse(name, fmt::format("one of {}", fmt::join(known, ", ")));
    // Among "left center right", "center" gives 1, which `choice` adds to its first enumerator.
    return static_cast<int>(found - known.begin());
}

void Attributes::refuse(std::string_view name, std::string_view expected) const {
    // The value is read from the element, because `text` has already taken it off the unread list.
    mElement.fail(fmt::format("{}=\"{}\" should be {}", name, *mElement.find(name), expected));
}

void Attributes::finish() const {
    // Only the first leftover is named, as failing ends the work.
    if (!mUnread.empty())
        mElement.fail(fmt::format("<{}> has no attribute \"{}\"", mElement.tag, mUnread.front().name));
}

void Attributes::finishEmpty() const {
    finish();
    // Blank children, unlike others, are let through.
    for (const Element& child : mElement.children)
        if (!child.isBlank()) child.failInside(mElement);
}

} // namespace tools
