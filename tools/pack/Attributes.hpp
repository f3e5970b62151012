#pragma once

#include "pack/Element.hpp"
#include "platform/geom/Rectangle.hpp"

namespace tools {

/// Reads the attributes of an element by type. Each is handed out once, and `finish` refuses those that
/// nobody has asked for.
class Attributes {
public:
    explicit Attributes(const Element& element) : mElement(element), mUnread(element.attributes) {}

    const Element& element() const { return mElement; }

    std::optional<std::string> text(std::string_view name);
    std::optional<double> number(std::string_view name);
    /// A number with a fraction is rounded.
    std::optional<int> integer(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    /// "#rrggbb" or "#rgb".
    std::optional<std::uint32_t> color(std::string_view name);
    std::optional<platform::Point> point(std::string_view name);
    /// "x y width height", with an area.
    std::optional<platform::Rectangle> box(std::string_view name);

    /// One of the words, which stand for the enumerators from `first` on.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name, std::string_view words, Enum first = {}) {
        const auto index = indexAmong(name, words);
        return index ? std::optional(static_cast<Enum>(static_cast<int>(first) + *index)) : std::nullopt;
    }

    /// `required(&Attributes::number, "width")`: fails when the attribute is missing.
    template <class T>
    T required(std::optional<T> (Attributes::*read)(std::string_view), std::string_view name) {
        if (auto value = (this->*read)(name)) return *std::move(value);
        mElement.fail("<" + mElement.tag + "> needs the attribute \"" + std::string(name) + "\"");
    }

    std::string required(std::string_view name) { return required(&Attributes::text, name); }

    void finish() const;
    /// `finish` for an element that may hold nothing.
    void finishEmpty() const;

private:
    std::optional<std::vector<double>> numbers(std::string_view name, std::size_t count,
                                               std::string_view what);
    std::optional<int> indexAmong(std::string_view name, std::string_view words);
    [[noreturn]] void refuse(std::string_view name, std::string_view expected) const;

    const Element& mElement;
    std::vector<Element::Attribute> mUnread;
};

} // namespace tools
