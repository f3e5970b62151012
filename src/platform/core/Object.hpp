#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace platform {

/// An owning link: from a parent to its child, from a list to its member.
template <class T>
using Ref = std::shared_ptr<T>;

/// A link back or across, whose target may go first.
template <class T>
using Weak = std::weak_ptr<T>;

/// The base of everything that has an identity: what is shared, serialised, or owns a callback.
///
/// Construction has two phases. The C++ constructor only stores its arguments; `make` then calls
/// `setUp`, which may use overrides and hand out references to the object.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// A copy is a new identity: it owns none of the original's callbacks.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// "[object ClassName]" unless the class says better.
    virtual std::string toString() const;

    /// How many objects exist now; a figure that keeps growing is a leak.
    static std::size_t liveCount();

protected:
    /// The second phase of construction. An override calls its base first.
    virtual void setUp() {}

private:
    friend class OwnerRef;
    friend void finishConstruction(Object& object);

    mutable Ref<const void> mLifeToken;
};

/// Runs the second phase of construction. Only factories call it.
void finishConstruction(Object& object);

/// Makes a shared object, through both phases if it is an `Object`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Object, T>) finishConstruction(*made);
    return made;
}

/// An owning link to an object that came from `make`; null for null.
template <class T>
Ref<T> refTo(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// The same object as a `T`, or null when it is none.
template <class T, class From>
Ref<T> as(const Ref<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

/// A C++ class's name without its namespace and template arguments.
std::string localClassName(const std::type_info& type);

} // namespace platform
