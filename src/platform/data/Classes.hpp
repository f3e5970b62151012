#pragma once

#include <string_view>

#include "platform/data/ClassRef.hpp"

namespace platform {

template <class T>
ClassRef classOf();

/// The program's described classes by name, and the table of aliases under which stored data names them.
class Classes {
public:
    /// The classes that are no `Object` of their own.
    enum class BuiltIn { STRING, BOOLEAN, INT, UINT, NUMBER, CLASS, POINT, RECTANGLE };

    /// A described class is known as soon as its code is linked in. This links in a class that nothing but
    /// data names.
    template <class... Types>
    static void add() {
        (classOf<Types>(), ...);
    }

    /// By qualified name, with "::" or "." before the last part; none when the program has no such class.
    static ClassRef find(std::string_view name);

    static void registerAlias(std::string alias, ClassRef type);
    /// A `ReferenceError` when no class has the alias.
    static ClassRef byAlias(std::string_view alias);
    /// The alias registered last for the class; empty when it has none.
    static std::string aliasOf(ClassRef type);

    static ClassRef builtIn(BuiltIn which);

    /// For `ClassBuilder`: the one description of a C++ class, and its entry under a qualified name.
    static ClassInfo& infoOf(const std::type_info& type);
    static void setName(ClassInfo& info, std::string name);
};

} // namespace platform
