#pragma once

#include "platform/data/ClassInfo.hpp"
#include "platform/data/Classes.hpp"

namespace platform {

/// Writes the description of a class. A class that is serialised, cloned or found by name declares
///
///     static void describe(ClassBuilder<TextLoader>& type);
///
/// and lists there, once for every serialised form, what it stores. What it does not list is transient.
///
///     void TextLoader::describe(ClassBuilder<TextLoader>& type) {
///         type.name("com.ostrel.brax.content.loaders::TextLoader").extends<FileLoader>();
///         type.property("size", &TextLoader::mSize, {"attrib", {"alias", "bytes"}});
///         type.property("url", &TextLoader::url, &TextLoader::setUrl, {"optional"});
///     }
///
/// A property may have any type that `Value::to` knows. `describe` may run before `main`.
template <class T>
class ClassBuilder {
public:
    using Annotations = std::initializer_list<Annotation>;

    /// The class, described on the first call.
    static ClassRef built() {
        static const ClassRef type = ClassBuilder().build();
        return type;
    }

    ClassBuilder& name(std::string qualifiedName) {
        static_cast<void>(&sKnownFromStart);
        Classes::setName(mInfo, std::move(qualifiedName));
        return *this;
    }

    /// The direct base class, whose properties are inherited.
    template <class Base>
    ClassBuilder& extends() {
        static_assert(std::is_base_of_v<Base, T>);
        mInfo.base = classOf<Base>();
        return *this;
    }

    ClassBuilder& annotate(Annotations annotations) {
        mInfo.annotations.insert(mInfo.annotations.end(), annotations);
        return *this;
    }

    template <class Field, class Holder>
    ClassBuilder& property(std::string name, Field Holder::*field, Annotations annotations = {}) {
        const auto set = [field](T& object, Field value) { object.*field = std::move(value); };
        return property(std::move(name), field, set, annotations);
    }

    /// The getter and the setter are member functions, or functions that take the object first.
    template <class Getter, class Setter>
    ClassBuilder& property(std::string name, Getter get, Setter set, Annotations annotations = {}) {
        using Type = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        mInfo.properties.push_back(
            {std::move(name), &classOf<Type>, annotations,
             [get](const Object& object) { return Value::from<Type>(std::invoke(get, self(object))); },
             [set](Object& object, const Value& value) {
                 std::invoke(set, self(object), value.to<Type>());
             }});
        return *this;
    }

    /// A constructor for `ClassRef::construct`. The one without arguments needs no mention.
    template <class... Args>
    ClassBuilder& constructor() {
        mInfo.constructors[sizeof...(Args)] =
            dynamic(+[](Args... args) { return make<T>(std::move(args)...); });
        return *this;
    }

    /// A static function that annotations may name.
    template <class Result, class... Args>
    ClassBuilder& function(std::string name, Result (*function)(Args...)) {
        mInfo.functions[std::move(name)] = dynamic(function);
        return *this;
    }

private:
    ClassBuilder() : mInfo(Classes::infoOf(typeid(T))) {}

    ClassRef build() {
        mInfo.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) constructor<>();
        if constexpr (requires { T::describe(*this); }) T::describe(*this);
        return ClassRef(mInfo);
    }

    static T& self(const Object& object) { return dynamic_cast<T&>(const_cast<Object&>(object)); }

    template <class Result, class... Args>
    static Function dynamic(Result (*function)(Args...)) {
        return [function](std::vector<Value> arguments) {
            arguments.resize(sizeof...(Args));
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return Value::from(function(arguments[I].template to<std::remove_cvref_t<Args>>()...));
            }
            (std::index_sequence_for<Args...>());
        };
    }

    /// Makes a named class known to `Classes` and `ClassRef::of` before anyone has asked for it by type.
    static inline const ClassRef sKnownFromStart = built();

    ClassInfo& mInfo;
};

/// The class of a C++ type. A `Ref`, a pointer or an optional stands for what it holds, and every
/// `List<T>` for the one class `List`.
template <class T>
ClassRef classOf() {
    using enum Classes::BuiltIn;
    if constexpr (ConvertsItself<T>)
        return T::valueClass();
    else if constexpr (IS_A<T, std::shared_ptr> || IS_A<T, std::weak_ptr>)
        return classOf<std::remove_const_t<typename T::element_type>>();
    else if constexpr (std::is_pointer_v<T>)
        return classOf<std::remove_const_t<std::remove_pointer_t<T>>>();
    else if constexpr (IS_A<T, std::optional>)
        return classOf<typename T::value_type>();
    else if constexpr (IS_A<T, std::vector>)
        return Value::array().classRef();
    else if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, Object>)
        return Value::object().classRef();
    else if constexpr (std::is_same_v<T, std::string>)
        return Classes::builtIn(STRING);
    else if constexpr (std::is_same_v<T, bool>)
        return Classes::builtIn(BOOLEAN);
    else if constexpr (std::is_arithmetic_v<T>)
        return Classes::builtIn(std::is_floating_point_v<T> ? NUMBER : std::is_signed_v<T> ? INT : UINT);
    else if constexpr (std::is_same_v<T, ClassRef>)
        return Classes::builtIn(CLASS);
    else if constexpr (std::is_same_v<T, Point>)
        return Classes::builtIn(POINT);
    else if constexpr (std::is_same_v<T, Rectangle>)
        return Classes::builtIn(RECTANGLE);
    else
        return ClassBuilder<T>::built();
}

} // namespace platform
