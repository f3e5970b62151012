#pragma once

#include <functional>
#include <map>

#include "platform/data/Value.hpp"

namespace platform {

/// One argument of an annotation: a bare word, or a key with a text.
struct Annotation {
    Annotation(const char* word) : key(word) {}
    Annotation(const char* key, std::string value) : key(key), value(std::move(value)) {}

    std::string key;
    std::optional<std::string> value;
};

/// One declared property of a class.
struct PropertyInfo {
    std::string name;
    /// A function, because a class may have a property of its own type.
    ClassRef (*type)() = nullptr;
    std::vector<Annotation> annotations;
    std::function<Value(const Object&)> get;
    std::function<void(Object&, const Value&)> set;
};

/// A static function or a constructor, called with dynamic arguments.
using Function = std::function<Value(const std::vector<Value>& arguments)>;

/// What the program knows about a class at run time. A `ClassBuilder` fills it in.
struct ClassInfo {
    std::string name;
    ClassRef base;
    bool (*isInstance)(const Object&) = nullptr;
    std::vector<Annotation> annotations;
    /// The class's own, without the inherited ones.
    std::vector<PropertyInfo> properties;
    /// By number of arguments.
    std::map<std::size_t, Function> constructors;
    std::map<std::string, Function, std::less<>> functions;
};

} // namespace platform
