#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/OwnerRef.hpp"

namespace platform {

/// Calls a member function of the owner, or any other callable, with all of the arguments or with none.
template <class Owner, class Function, class... Args>
void callHandler([[maybe_unused]] Owner* owner, Function& function, [[maybe_unused]] Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
            (owner->*function)(std::forward<Args>(args)...);
        else
            (owner->*function)();
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
        function(std::forward<Args>(args)...);
    } else {
        function();
    }
}

/// A function that ends with its owner: once the owner is gone, calling it does nothing. Listeners,
/// delegates, timers and requests all hold their functions this way, so capturing `this` is safe.
///
/// The function is a member function of the owner or any callable; it takes all the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Function>
    Callback(Owner* owner, Function function)
        : mOwner(owner),
          mFunction(
              std::make_shared<Stored>(Stored([owner, function = std::move(function)](Args... args) mutable {
                  callHandler(owner, function, std::forward<Args>(args)...);
              }))) {}

    /// Whether the function ran. It may destroy or replace this callback.
    bool operator()(Args... args) const {
        const auto owner = mOwner.pin();
        if (!owner) return false;
        const auto function = mFunction;
        (*function)(std::forward<Args>(args)...);
        return true;
    }

    /// Whether a call would run the function.
    explicit operator bool() const { return mOwner.isAlive(); }

    const OwnerRef& owner() const { return mOwner; }

private:
    using Stored = std::function<void(Args...)>;

    OwnerRef mOwner;
    Ref<Stored> mFunction;
};

} // namespace platform
