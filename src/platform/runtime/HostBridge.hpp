#pragma once

#include <map>

#include "platform/core/Callback.hpp"

namespace platform {

/// The functions that the program offers to its host by name. The hosts call "pause" when the window is
/// minimised, "resume" when it is restored, and "close" when the user asks to close it.
class HostBridge {
public:
    /// Replaces an earlier function of that name.
    template <class Owner, class Function>
    void addCallback(const std::string& name, Owner* owner, Function function) {
        mCallbacks[name] = Callback<>(owner, std::move(function));
    }

    /// False when the program offers no such function.
    bool call(const std::string& name) const {
        const auto found = mCallbacks.find(name);
        return found != mCallbacks.end() && found->second();
    }

private:
    std::map<std::string, Callback<>> mCallbacks;
};

} // namespace platform
