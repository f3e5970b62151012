#pragma once

#include "brax/Base.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

using platform::classOf;

/// Operations on objects of any class, and the aliases under which the serialised forms name classes.
class ObjectUtils final {
public:
    ObjectUtils() = delete;

    /// Without an alias, the class is registered under its qualified name.
    static void registerAlias(ClassRef type, std::string_view alias = {});
    template <class... Types>
    static void registerAliases() {
        (registerAlias(classOf<Types>()), ...);
    }
    /// Text, the three kinds of number, class, array, vector, plain object, rectangle, point, XML, Boolean.
    static void registerBuiltInAliases();
    /// An `AdvancedError` when no class has the alias.
    static ClassRef resolveAlias(std::string_view alias);

    /// A declared static function, by the dotted name of its class and its own.
    static platform::Function resolveFunction(std::string_view name);

    /// The name, without package, of a class or of a value's class.
    static std::string getLocalClassName(const Value& value);

    static Value construct(ClassRef type, const std::vector<Value>& arguments = {});
    static Value newInstance(const Value& object, const std::vector<Value>& arguments = {});
    /// A new instance with those members of the object that are properties of the class.
    static Value fromObject(const Value& object, ClassRef type);

    /// The value written in the binary object form and read back.
    static Value copy(const Value& value);

    /// Whether every member of `a` is equal in `b`, and not false-like there.
    static bool equateObjects(const Value& a, const Value& b);
    static unsigned countObject(const Value& object);
    static std::string objectToString(const Value& object);
    /// Follows a dotted path of property names.
    static Value traverseObject(const Value& object, std::string_view path);

    /// The low byte of each number.
    static ByteArray toByteArray(const std::vector<double>& numbers);

    /// Does nothing: an object goes as soon as its last owner does.
    static void forceGarbageCollect() {}
};

} // namespace brax
