/*
 * Keeps the one table of class descriptions and finds them by C++ type, by qualified name or by
 * alias. `infoOf()` creates an entry on first request, `setName()` makes it findable by name, and
 * `registerAlias()` links it with an alias in both directions. The built-in value types get their
 * descriptions on first use through `builtIn()`, while points and rectangles are described as
 * boxed objects with their coordinates as properties.
 */
#include "platform/data/Classes.hpp"

#include <typeindex>

#include "platform/data/Boxed.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Strings.hpp"
#include "platform/geom/Rectangle.hpp"

namespace platform {

namespace {

struct Registry {
    // Owns the descriptions. A `std::map` does not move its entries when others are added, so the
    // pointers held by `ClassRef` and by `aliases` stay valid; another container might break them.
    std::map<std::type_index, ClassInfo> byType;
    std::map<std::string, ClassRef, std::less<>> byDottedName;
    std::map<std::string, ClassRef, std::less<>> byAlias;
    std::map<const ClassInfo*, std::string> aliases;
};

// Never destroyed, because other statics hold class references.
Registry& registry() {
    static auto* tables = new Registry;
    return *tables;
}

std::string dotted(std::string_view qualifiedName) {
    // Names are stored and sought in this one form, so "platform.geom::Point" and
    // "platform.geom.Point" meet at the same key, and "::List" becomes "List".
    if (qualifiedName.starts_with("::")) qualifiedName.remove_prefix(2);
    return replaceEach(qualifiedName, "::", ".");
}

template <class T>
ClassRef primitive(const char* name) {
    // Runs once for each `T`, so the name counts only in the first call.
    static const ClassRef type = [&] {
        ClassInfo& info = Classes::infoOf(typeid(T));
        Classes::setName(info, name);
        // The only constructor takes no arguments and gives the type's zero value, such as 0 or
        // false.
        info.constructors[0] = [](const std::vector<Value>&) { return Value(T()); };
        return ClassRef(info);
    }();
    return type;
}

template <class T>
void describeCoordinate(ClassBuilder<Boxed<T>>& type, const char* name, double T::*coordinate) {
    // Both functions capture the pointer to the member, so a single template serves each
    // coordinate of either type.
    type.property(
        name, [coordinate](Boxed<T>& box) { return box.value.*coordinate; },
        [coordinate](Boxed<T>& box, double number) { box.value.*coordinate = number; });
}

} // namespace

template <>
void Boxed<Point>::describe(ClassBuilder<Boxed>& type) {
    type.name("platform.geom::Point");
    describeCoordinate(type, "x", &Point::x);
    describeCoordinate(type, "y", &Point::y);
}

template <>
void Boxed<Rectangle>::describe(ClassBuilder<Boxed>& type) {
    type.name("platform.geom::Rectangle");
    describeCoordinate(type, "x", &Rectangle::x);
    describeCoordinate(type, "y", &Rectangle::y);
    describeCoordinate(type, "width", &Rectangle::width);
    describeCoordinate(type, "height", &Rectangle::height);
}

ClassRef Classes::find(std::string_view name) {
    const auto found = registry().byDottedName.find(dotted(name));
    return found == registry().byDottedName.end() ? ClassRef() : found->second;
}

void Classes::registerAlias(std::string alias, ClassRef type) {
    // The alias is copied here and moved on the next line, so the order matters. A second alias
    // for a class replaces the first in this table, yet `byAlias()` still finds both.
    registry().aliases[&type.info()] = alias;
    registry().byAlias[std::move(alias)] = type;
}

ClassRef Classes::byAlias(std::string_view alias) {
    const auto found = registry().byAlias.find(alias);
    if (found == registry().byAlias.end())
        throw ReferenceError("No class has the alias " + std::string(alias) + ".");
    return found->second;
}

std::string Classes::aliasOf(ClassRef type) {
    const auto found = registry().aliases.find(&type.info());
    return found == registry().aliases.end() ? std::string() : found->second;
}

ClassRef Classes::builtIn(BuiltIn which) {
    switch (which) {
        case BuiltIn::STRING:
            return primitive<std::string>("String");
        case BuiltIn::BOOLEAN:
            return primitive<bool>("Boolean");
        case BuiltIn::INT:
            return primitive<int>("int");
        case BuiltIn::UINT:
            return primitive<unsigned>("uint");
        case BuiltIn::NUMBER:
            return primitive<double>("Number");
        case BuiltIn::CLASS:
            return primitive<ClassRef>("Class");
        case BuiltIn::POINT:
            return classOf<Boxed<Point>>();
        case BuiltIn::RECTANGLE:
            return classOf<Boxed<Rectangle>>();
    }
    return {};
}

ClassInfo& Classes::infoOf(const std::type_info& type) {
    // Existing entries are left untouched. A new one gets a provisional name that `find()` doesn't
    // know until `setName()` is called.
    const auto [entry, isNew] = registry().byType.try_emplace(type);
    if (isNew) entry->second.name = localClassName(type);
    return entry->second;
}

void Classes::setName(ClassInfo& info, std::string name) {
    // Must come before the move below, which empties `name`. If two classes share a name, the
    // later one takes the entry.
    registry().byDottedName[dotted(name)] = ClassRef(info);
    info.name = std::move(name);
}

} // namespace platform
