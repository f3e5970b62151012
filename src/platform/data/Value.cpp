/*
 * Holds one dynamically typed value as a kind tag plus separate fields for number, text, class and
 * object. The constructors fill the field that the kind calls for and leave the others at their
 * defaults, which equality relies on. Numbers and Booleans share one double, while points and
 * rectangles are boxed so that they travel as objects. Named access tries the declared properties
 * of the object's class first, then the members of a `PlainObject`.
 */
#include "platform/data/Value.hpp"

#include <cmath>

#include "platform/data/Array.hpp"
#include "platform/data/Boxed.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/geom/Rectangle.hpp"

namespace platform {

namespace {

// Gives null for anything but an object, so callers may dereference `mObject` once a property is
// found.
const PropertyInfo* declaredProperty(const Value& value, std::string_view name) {
    return value.isObject() ? value.classRef().findProperty(name) : nullptr;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : mKind(Kind::NULL_) {}
Value::Value(bool flag) : mKind(Kind::BOOLEAN), mNumber(flag) {}
Value::Value(int number) : mKind(Kind::INT), mNumber(number) {}
Value::Value(unsigned number) : mKind(Kind::UINT), mNumber(number) {}
Value::Value(long number) : Value(static_cast<double>(number)) {}
Value::Value(unsigned long number) : Value(static_cast<double>(number)) {}
Value::Value(double number) : mKind(Kind::NUMBER), mNumber(number) {}
// Without this overload a string literal would become a Boolean, because pointers convert to bool
// before a class conversion is considered. `text` must not be null.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : mKind(Kind::STRING), mText(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(ClassRef type) : mKind(type ? Kind::CLASS : Kind::NULL_), mClass(type) {}
Value::Value(const Point& point) : Value(make<Boxed<Point>>(point)) {}
Value::Value(const Rectangle& rectangle) : Value(make<Boxed<Rectangle>>(rectangle)) {}

Value::Value(const Object* object) {
    // An object that shared pointers own is shared. Any other gets an empty owner beside the raw
    // pointer, so the value does not keep it alive and the caller must.
    setObject(Ref<const Object>(object ? object->weak_from_this().lock() : nullptr, object));
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The argument is a finished copy before anything changes, so a value can be assigned one of its
// own items: the old array is released only when `other` goes, after the swaps.
Value& Value::operator=(Value other) noexcept {
    mKind = other.mKind;
    mNumber = other.mNumber;
    mClass = other.mClass;
    mText.swap(other.mText);
    mObject.swap(other.mObject);
    return *this;
}

Value Value::array(std::vector<Value> items) {
    return make<Array>(std::move(items));
}

Value Value::object(std::initializer_list<Member> members) {
    const auto object = make<PlainObject>();
    for (const auto& [name, value] : members) object->set(name, value);
    return object;
}

bool Value::isArray() const {
    return as<Array>() != nullptr;
}

ClassRef Value::classRef() const {
    switch (mKind) {
        case Kind::BOOLEAN:
            return classOf<bool>();
        case Kind::INT:
            return classOf<int>();
        case Kind::UINT:
            return classOf<unsigned>();
        case Kind::NUMBER:
            return classOf<double>();
        case Kind::STRING:
            return classOf<std::string>();
        case Kind::CLASS:
            return classOf<ClassRef>();
        case Kind::OBJECT:
            return ClassRef::of(*mObject);
        default:
            return {};
    }
}

bool Value::toBoolean() const {
    if (isString()) return !mText.empty();
    // NaN != 0 holds, so NaN needs its own test.
    if (isNumber() || isBoolean()) return mNumber != 0 && !std::isnan(mNumber);
    return !isNull();
}

double Value::toNumber() const {
    if (isString()) return parseNumber(mText);
    // Null still has the default `mNumber` and reads as 0; the absent value, classes and objects
    // give NaN.
    return isNumber() || isBoolean() || mKind == Kind::NULL_ ? mNumber : NAN;
}

std::int32_t Value::toInt() const {
    return toInt32(toNumber());
}

std::string Value::toString() const {
    if (isNull()) return isUndefined() ? "undefined" : "null";
    if (isBoolean()) return toBoolean() ? "true" : "false";
    if (isNumber()) return numberToString(mNumber);
    if (isObject()) return mObject->toString();
    return isString() ? mText : mClass.toString();
}

// The reference points into the array itself, so it lasts only while something holds that array.
const std::vector<Value>& Value::items() const {
    static const std::vector<Value> none;
    const auto sequence = as<Array>();
    return sequence ? sequence->items : none;
}

std::vector<Value::Member> Value::members() const {
    std::vector<Member> all;
    // The size before each insertion is the index: the first item is named "0", the second "1".
    for (const Value& item : items()) all.emplace_back(std::to_string(all.size()), item);
    if (const auto plain = as<PlainObject>())
        all.insert(all.end(), plain->members().begin(), plain->members().end());
    return all;
}

Value Value::get(std::string_view name) const {
    if (const PropertyInfo* property = declaredProperty(*this, name)) return property->get(*mObject);
    const auto plain = as<PlainObject>();
    return plain ? plain->get(name) : Value();
}

bool Value::has(std::string_view name) const {
    const auto plain = as<PlainObject>();
    return declaredProperty(*this, name) || (plain && plain->has(name));
}

// Const because the object behind the value changes, not the value. Only a `PlainObject` can take
// a name that its class does not declare.
void Value::set(std::string_view name, const Value& value) const {
    if (const PropertyInfo* property = declaredProperty(*this, name)) return property->set(*mObject, value);
    const auto plain = as<PlainObject>();
    if (!plain) throw ReferenceError(toString() + " has no property " + std::string(name) + ".");
    plain->set(name, value);
}

// Comparing all fields works because unused ones hold their defaults. An INT 1 equals a NUMBER
// 1.0, but not true, and two boxes of equal points differ because objects compare by identity.
bool Value::operator==(const Value& other) const {
    const bool sameKind = mKind == other.mKind || (isNumber() && other.isNumber());
    return sameKind && mNumber == other.mNumber && mText == other.mText && mClass == other.mClass &&
           mObject == other.mObject;
}

bool Value::looselyEquals(const Value& other) const {
    // Settled before the numeric comparison, in which null would read as 0 and equal false.
    if (isNull() || other.isNull()) return isNull() && other.isNull();
    return mKind == other.mKind ? *this == other : toNumber() == other.toNumber();
}

// Leaves the other fields alone, so it suits only a value that is still in its default state.
// Constness is dropped, which lets `set` work on an object that was passed in as const.
void Value::setObject(const Ref<const Object>& object) {
    mKind = object ? Kind::OBJECT : Kind::NULL_;
    mObject = std::const_pointer_cast<Object>(object);
}

void Value::expect(bool isRight, const std::string& typeName) const {
    if (!isRight) throw TypeError("Cannot convert " + classRef().localName() + " to " + typeName + ".");
}

void Value::read(std::string& text) const {
    // Nothing is converted: a value holding 5 throws here and does not become "5".
    expect(isString(), "String");
    text = mText;
}

void Value::read(ClassRef& type) const {
    expect(mKind == Kind::CLASS, "Class");
    type = mClass;
}

void Value::read(Point& point) const {
    // The class check guards the cast below, whose result is dereferenced without a null test.
    expect(classRef() == classOf<Point>(), "Point");
    point = as<Boxed<Point>>()->value;
}

void Value::read(Rectangle& rectangle) const {
    expect(classRef() == classOf<Rectangle>(), "Rectangle");
    rectangle = as<Boxed<Rectangle>>()->value;
}

} // namespace platform
