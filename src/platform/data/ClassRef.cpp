/*
 * Looks up everything about a class through one pointer to its `ClassInfo`, whose entries
 * `Classes` keeps. Calls go through `info()`, which turns a missing class into a `TypeError`;
 * `properties()` and `findProperty()` recurse through `base()` until it gives none.
 */
#include "platform/data/ClassRef.hpp"

#include <fmt/format.h>

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"

namespace platform {

ClassRef ClassRef::of(const Object& object) {
    return ClassRef(Classes::infoOf(typeid(object)));
}

const ClassInfo& ClassRef::info() const {
    if (!mInfo) throw TypeError("A class is needed, but none is given.");
    return *mInfo;
}

const std::string& ClassRef::name() const {
    return info().name;
}

std::string ClassRef::localName() const {
    // Cuts at the first "::", so "platform.geom::Point" gives "Point", and a name without one is
    // returned whole.
    const std::size_t separator = name().find("::");
    return separator == std::string::npos ? name() : name().substr(separator + 2);
}

std::string ClassRef::toString() const {
    return mInfo ? "[class " + localName() + "]" : "null";
}

ClassRef ClassRef::base() const {
    return info().base;
}

bool ClassRef::isInstance(const Value& value) const {
    if (value.isNull()) return false;
    if (value.classRef() == *this || *this == classOf<Object>()) return true;
    // A number of any kind counts as a `Number`, but only the exact kind matches `int` or `uint`.
    if (value.isNumber()) return *this == classOf<double>();
    return value.isObject() && info().isInstance && info().isInstance(*value.as<Object>());
}

std::vector<const PropertyInfo*> ClassRef::properties() const {
    auto all = base() ? base().properties() : std::vector<const PropertyInfo*>();
    for (const PropertyInfo& property : info().properties) {
        // A redeclared property replaces the inherited one and moves to the end, which agrees with
        // `findProperty()` looking at the derived class first.
        std::erase_if(all, [&](const PropertyInfo* inherited) { return inherited->name == property.name; });
        all.push_back(&property);
    }
    return all;
}

const PropertyInfo* ClassRef::findProperty(std::string_view name) const {
    for (const PropertyInfo& property : info().properties)
        if (property.name == name) return &property;
    return base() ? base().findProperty(name) : nullptr;
}

Value ClassRef::newInstance() const {
    return construct({});
}

Value ClassRef::construct(const std::vector<Value>& arguments) const {
    // Only the number of arguments selects the constructor; their types play no part.
    const auto constructor = info().constructors.find(arguments.size());
    if (constructor == info().constructors.end())
        throw TypeError(fmt::format("{} cannot be constructed with {} arguments.", name(), arguments.size()));
    return constructor->second(arguments);
}

} // namespace platform
