#pragma once

#include "brax/actions/ActionBase.hpp"

namespace brax {

/// An event with at most one delegate for each owner, called in the order of subscription. A delegate ends
/// with its owner.
///
/// A delegate may subscribe, unsubscribe, trigger, dispose or destroy the action that is calling it. One
/// added during a pass waits for the next; one removed is not called any more.
template <class... Args>
class Action : public ActionBase {
public:
    Action() = default;
    explicit Action(std::string name) : ActionBase(std::move(name)) {}

    template <class Owner, class Function>
    Action(std::string name, Owner* owner, Function function) : Action(std::move(name)) {
        addDelegate(owner, std::move(function));
    }

    /// `function` is a member function of the owner or any callable, and takes all the arguments or none.
    /// It replaces an earlier one of the same owner, with a warning.
    template <class Owner, class Function>
    void addDelegate(Owner* owner, Function function) {
        add(owner, std::make_shared<Delegate>(owner, std::move(function)));
    }

    /// Whether any delegate was called.
    bool trigger(const Args&... args) const {
        const auto call = [&](const Delegate& delegate) { return delegate(args...); };
        return invokeAll(&invoke<decltype(call)>, &call);
    }

private:
    using Delegate = Callback<const Args&...>;

    template <class Call>
    static bool invoke(const void* delegate, const void* call) {
        return (*static_cast<Call*>(call))(*static_cast<const Delegate*>(delegate));
    }
};

} // namespace brax
