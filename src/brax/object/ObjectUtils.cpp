/*
 * Works on values through their class information: it registers and resolves class names,
 * constructs instances, and walks, compares or prints members. Construction from a class and
 * construction from an existing object share one path and its argument limit. Copying goes through
 * a byte buffer instead of through members. The aliases live in the platform's class registry, so
 * this code keeps no state of its own.
 */
#include "brax/object/ObjectUtils.hpp"

#include <algorithm>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/object/IEquatable.hpp"
#include "brax/util/AdvancedError.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Strings.hpp"
#include "platform/data/Vector.hpp"
#include "platform/data/Xml.hpp"
#include "platform/geom/Rectangle.hpp"

namespace brax {

using platform::Classes;
using platform::ReferenceError;

namespace {

constexpr std::size_t MAX_CONSTRUCTOR_ARGUMENTS = 10;

bool areEqual(const Value& a, const Value& b) {
    // The left value chooses the comparison. Its own equals needs an object reference, so b is
    // tested with isObject before it is dereferenced.
    const auto equatable = a.as<IEquatable>();
    return equatable ? b.isObject() && equatable->equals(*b.as<Object>()) : a.looselyEquals(b);
}

} // namespace

void ObjectUtils::registerAlias(ClassRef type, std::string_view alias) {
    Classes::registerAlias(std::string(alias.empty() ? type.name() : alias), type);
}

void ObjectUtils::registerBuiltInAliases() {
    using namespace platform;
    registerAliases<std::string, unsigned, int, ClassRef, double, Array, Vector, PlainObject, Rectangle,
                    Point, Xml, bool>();
}

ClassRef ObjectUtils::resolveAlias(std::string_view alias) {
    try {
        return Classes::byAlias(alias);
    } catch (const ReferenceError&) {
        // The registry's error is kept as the cause; std::current_exception yields it only while
        // this handler runs.
        throw AdvancedError("Class alias " + std::string(alias) + " is not registered.", 0,
                            std::current_exception());
    }
}

platform::Function ObjectUtils::resolveFunction(std::string_view name) {
    // The last dot divides the name: a.b.C.run looks up run in class a.b.C. Without a dot both
    // halves are the whole name, because npos + 1 wraps to 0.
    const std::size_t dot = name.rfind('.');
    if (const ClassRef type = Classes::find(name.substr(0, dot))) {
        const auto& functions = type.info().functions;
        if (const auto found = functions.find(name.substr(dot + 1)); found != functions.end())
            return found->second;
    }
    throw ReferenceError("There is no function " + std::string(name) + ".");
}

std::string ObjectUtils::getLocalClassName(const Value& value) {
    if (value.isNull()) return "null";
    // A class value gives its own name, any other value that of the class it belongs to.
    return (value.kind() == Value::Kind::CLASS ? value.to<ClassRef>() : value.classRef()).localName();
}

Value ObjectUtils::construct(ClassRef type, const std::vector<Value>& arguments) {
    // Ten arguments pass and eleven fail; newInstance is held to the same limit.
    Diagnostics::assertFatal(arguments.size() <= MAX_CONSTRUCTOR_ARGUMENTS,
                             "ObjectUtils.construct() only supports 10 arguments!");
    return type.construct(arguments);
}

Value ObjectUtils::newInstance(const Value& object, const std::vector<Value>& arguments) {
    return construct(object.classRef(), arguments);
}

Value ObjectUtils::fromObject(const Value& object, ClassRef type) {
    // Built without arguments before anything is set, so properties that the object lacks keep
    // what the constructor gave them.
    const Value instance = type.newInstance();
    for (const auto& [name, value] : object.members())
        if (instance.has(name)) instance.set(name, value);
    return instance;
}

Value ObjectUtils::copy(const Value& value) {
    ByteArray buffer;
    buffer.writeObject(value);
    // Writing leaves the position at the end, so reading needs this rewind.
    buffer.setPosition(0);
    return buffer.readObject();
}

bool ObjectUtils::equateObjects(const Value& a, const Value& b) {
    // A false-like value equals only another false-like value, and no members are read then.
    if (!a.toBoolean() || !b.toBoolean()) return a.toBoolean() == b.toBoolean();
    // Members that only b has are not looked at: {x: 1} against {x: 1, y: 2} gives true.
    return std::ranges::all_of(a.members(), [&](const Value::Member& member) {
        const Value other = b.get(member.first);
        return other.toBoolean() && areEqual(member.second, other);
    });
}

unsigned ObjectUtils::countObject(const Value& object) {
    return static_cast<unsigned>(object.members().size());
}

std::string ObjectUtils::objectToString(const Value& object) {
    std::string text = "{";
    for (const auto& [key, value] : object.members())
        text += key + " => " +
                (value.isNumber() || value.isString() ? value.toString() : objectToString(value)) + "\n";
    return text + "}";
}

Value ObjectUtils::traverseObject(const Value& object, std::string_view path) {
    Value current = object;
    for (const std::string& name : platform::split(path, ".")) {
        // Tested before each step, so on path a.b a null at a is reported, while a null at b is
        // simply returned.
        if (current.isNull())
            Diagnostics::fail(object.toString() + " does not contain path " + std::string(path));
        current = current.get(name);
    }
    return current;
}

ByteArray ObjectUtils::toByteArray(const std::vector<double>& numbers) {
    ByteArray bytes;
    // 257 is stored as 1, and -1 as 255.
    for (const double number : numbers) bytes.writeByte(Value(number).toInt());
    bytes.setPosition(0);
    return bytes;
}

} // namespace brax
