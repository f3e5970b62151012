#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/data/ClassRef.hpp"

namespace platform {

struct Point;
struct Rectangle;

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool IS_A<Template<Parameters...>, Template> = true;

/// A class that is no `Object` and says itself how it goes into a `Value` and comes out again.
template <class T>
concept ConvertsItself = requires {
    &T::fromValue;
};

/// Any value, for what is really dynamic: serialised forms, content lookup and web replies.
///
/// `Value::from(x)` and `value.to<T>()` cross to and from static types. Objects behind a `Ref` or a pointer
/// keep their identity; everything else, typed lists and maps included, is copied.
class Value {
public:
    enum class Kind { UNDEFINED, NULL_, BOOLEAN, INT, UINT, NUMBER, STRING, CLASS, OBJECT };
    using Member = std::pair<std::string, Value>;

    /// The absent value.
    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(int number);
    Value(unsigned number);
    Value(long number);
    Value(unsigned long number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(ClassRef type);
    Value(const Point& point);
    Value(const Rectangle& rectangle);
    /// Shares a shared object, and only points at any other.
    Value(const Object* object);
    template <class T>
    Value(const Ref<T>& object) : Value() {
        if constexpr (std::is_base_of_v<Object, T>)
            setObject(object);
        else if constexpr (ConvertsItself<T>)
            *this = object ? object->toValue() : nullptr;
        else
            setObject(std::dynamic_pointer_cast<const Object>(object));
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// A new `Array`, and a new `PlainObject`.
    static Value array(std::vector<Value> items = {});
    static Value object(std::initializer_list<Member> members = {});

    template <class T>
    static Value from(const T& typed);

    /// The value as a `T`. Null and the absent value give an empty `T`, any kind of number serves as any
    /// other, and everything else that is no `T` is a `TypeError`.
    template <class T>
    T to() const;

    /// The object as a `T`, or null when it is none.
    template <class T>
    Ref<T> as() const {
        return std::dynamic_pointer_cast<T>(mObject);
    }

    Kind kind() const { return mKind; }
    bool isUndefined() const { return mKind == Kind::UNDEFINED; }
    /// Null or absent.
    bool isNull() const { return mKind == Kind::UNDEFINED || mKind == Kind::NULL_; }
    bool isBoolean() const { return mKind == Kind::BOOLEAN; }
    bool isNumber() const { return mKind == Kind::INT || mKind == Kind::UINT || mKind == Kind::NUMBER; }
    bool isString() const { return mKind == Kind::STRING; }
    bool isObject() const { return mKind == Kind::OBJECT; }
    /// An `Array` or a `Vector`.
    bool isArray() const;

    /// None for null and the absent value.
    ClassRef classRef() const;

    /// False for null, the absent value, false, 0, NaN and the empty text.
    bool toBoolean() const;
    /// A text is read as a number; what is no number gives NaN.
    double toNumber() const;
    std::int32_t toInt() const;
    std::string toString() const;

    /// The items of an `Array` or `Vector`; none for anything else.
    const std::vector<Value>& items() const;
    /// The enumerable members: those of a `PlainObject`, and an array's items under their indexes.
    std::vector<Member> members() const;

    /// A member or declared property. What has none of that name gives the absent value.
    Value get(std::string_view name) const;
    bool has(std::string_view name) const;
    void set(std::string_view name, const Value& value) const;

    /// Strict equality: the same object, number or text.
    bool operator==(const Value& other) const;
    /// Also null with the absent value, and texts and Booleans with the numbers that they read as.
    bool looselyEquals(const Value& other) const;

private:
    void setObject(const Ref<const Object>& object);
    void expect(bool isRight, const std::string& typeName) const;
    void read(std::string& text) const;
    void read(ClassRef& type) const;
    void read(Point& point) const;
    void read(Rectangle& rectangle) const;

    template <class T>
    Ref<T> toObject() const {
        Ref<T> object = as<T>();
        if (!object) expect(false, localClassName(typeid(T)));
        return object;
    }

    Kind mKind = Kind::UNDEFINED;
    double mNumber = 0;
    std::string mText;
    ClassRef mClass;
    Ref<Object> mObject;
};

template <class T>
Value Value::from(const T& typed) {
    if constexpr (ConvertsItself<T>) {
        return typed.toValue();
    } else if constexpr (IS_A<T, std::optional>) {
        return typed ? from(*typed) : nullptr;
    } else if constexpr (IS_A<T, std::weak_ptr>) {
        return typed.lock();
    } else if constexpr (IS_A<T, std::vector>) {
        std::vector<Value> items;
        for (const auto& item : typed) items.push_back(from<typename T::value_type>(item));
        return array(std::move(items));
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return std::make_shared<T>(typed);
    } else {
        return typed;
    }
}

template <class T>
T Value::to() const {
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else {
        if (isNull()) return T();

        if constexpr (ConvertsItself<T>) {
            return T::fromValue(*this);
        } else if constexpr (std::is_same_v<T, bool>) {
            expect(isBoolean(), "Boolean");
            return toBoolean();
        } else if constexpr (std::is_arithmetic_v<T>) {
            static_assert(std::is_floating_point_v<T> || sizeof(T) <= sizeof(std::int32_t));
            expect(isNumber(), "Number");
            return std::is_floating_point_v<T> ? static_cast<T>(mNumber) : static_cast<T>(toInt());
        } else if constexpr (IS_A<T, std::optional>) {
            return to<typename T::value_type>();
        } else if constexpr (IS_A<T, std::shared_ptr> || IS_A<T, std::weak_ptr>) {
            using Target = std::remove_const_t<typename T::element_type>;
            if constexpr (ConvertsItself<Target>)
                return std::make_shared<Target>(Target::fromValue(*this));
            else
                return toObject<Target>();
        } else if constexpr (std::is_pointer_v<T>) {
            return toObject<std::remove_pointer_t<T>>().get();
        } else if constexpr (IS_A<T, std::vector>) {
            expect(isArray(), "Array");
            T typed;
            for (const Value& item : items()) typed.push_back(item.to<typename T::value_type>());
            return typed;
        } else if constexpr (std::is_base_of_v<Object, T>) {
            return *toObject<T>();
        } else {
            T typed;
            read(typed);
            return typed;
        }
    }
}

} // namespace platform
