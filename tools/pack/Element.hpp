#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Object.hpp"

namespace tools {

/// An element of an XML source, or a stretch of text between elements, that knows where it was written.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element of a file, which must be well-formed.
    static Element load(const std::filesystem::path& file);

    bool isText() const { return tag.empty(); }
    bool isBlank() const { return isText() && text.find_first_not_of(" \t\r\n") == std::string::npos; }
    /// Null when it lacks the attribute.
    const std::string* find(std::string_view name) const;

    /// "FILE:LINE".
    std::string place() const;
    /// Throws an error that starts with its place.
    [[noreturn]] void fail(std::string_view message) const;
    /// Fails because it has no business in `parent`.
    [[noreturn]] void failInside(const Element& parent) const;

    /// Runs a function whose errors do not know where they happen, and gives them this place.
    template <class Function>
    auto blame(Function function) const {
        try {
            return function();
        } catch (const platform::Error& error) {
            fail(error.what());
        }
    }

    void appendXml(std::string& xml) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    platform::Ref<const std::filesystem::path> file;
    int line = 0;
};

} // namespace tools
