#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

class Value;
struct ClassInfo;
struct PropertyInfo;
template <class T>
class ClassBuilder;

/// A class as a value, or none. `classOf<T>()` of ClassBuilder.hpp gives one, `Classes` finds one by name.
class ClassRef {
public:
    ClassRef() = default;
    ClassRef(std::nullptr_t) {}
    explicit ClassRef(const ClassInfo& info) : mInfo(&info) {}

    /// The most derived class of the object.
    static ClassRef of(const Object& object);

    explicit operator bool() const { return mInfo != nullptr; }
    friend bool operator==(ClassRef, ClassRef) = default;

    /// The description. This and all that follows fail for none.
    const ClassInfo& info() const;

    /// The qualified name: "com.ostrel.brax.struct::List", or "String" outside any package.
    const std::string& name() const;
    std::string localName() const;
    /// "[class List]", or "null" for none.
    std::string toString() const;

    /// None for a class that derives directly from `Object`.
    ClassRef base() const;
    bool isInstance(const Value& value) const;

    /// The declared properties, the inherited ones first.
    std::vector<const PropertyInfo*> properties() const;
    const PropertyInfo* findProperty(std::string_view name) const;

    Value newInstance() const;
    /// A new instance from the declared constructor that takes this many arguments.
    Value construct(const std::vector<Value>& arguments) const;

private:
    const ClassInfo* mInfo = nullptr;
};

} // namespace platform
