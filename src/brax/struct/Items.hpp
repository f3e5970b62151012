#pragma once

#include "brax/Base.hpp"
#include "platform/data/Value.hpp"

// How lists and maps compare, print and copy what they hold, whatever its type.
namespace brax::items {

using platform::IS_A;

/// What an item is compared by: a link by the address of its target, anything else by itself.
template <class T>
decltype(auto) identityOf(const T& item) {
    if constexpr (IS_A<T, std::shared_ptr>)
        return item.get();
    else if constexpr (IS_A<T, std::weak_ptr>)
        return item.lock().get();
    else
        return (item);
}

/// Strict equality. A `Ref`, a `Weak` and a pointer to one object are the same.
template <class A, class B>
bool same(const A& a, const B& b) {
    return identityOf(a) == identityOf(b);
}

template <class T>
bool looselySame(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, Value>)
        return a.looselyEquals(b);
    else
        return same(a, b);
}

template <class T>
bool isNull(const T& item) {
    if constexpr (std::is_same_v<T, Value>)
        return item.isNull();
    else if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(identityOf(item))>>)
        return identityOf(item) == nullptr;
    else
        return false;
}

/// The empty text for null.
template <class T>
std::string textOf(const T& item) {
    return isNull(item) ? std::string() : Value::from(item).toString();
}

/// The value's own deep clone if it has one, else a copy through the binary object form.
Value deepCopyOf(const Value& value);

template <class T>
T deepCopy(const T& item) {
    return deepCopyOf(Value::from(item)).template to<T>();
}

/// Calls a function with the item, its position and the storage, or with as many of them as it takes.
template <class Function, class T, class Storage>
decltype(auto) visit(Function& function, const T& item, std::size_t position, const Storage& storage) {
    if constexpr (std::is_invocable_v<Function&, const T&>)
        return std::invoke(function, item);
    else if constexpr (std::is_invocable_v<Function&, const T&, std::size_t>)
        return function(item, position);
    else
        return function(item, position, storage);
}

} // namespace brax::items
