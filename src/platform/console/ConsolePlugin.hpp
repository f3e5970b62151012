#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

class PluginManager;

/// A set of commands for the console. The plug-in manager makes it and owns it.
class ConsolePlugin : public Object {
public:
    /// Names a class of plug-in.
    struct Class {
        const std::type_info* type;
        Ref<ConsolePlugin> (*create)();
    };

    template <class Plugin>
    static Class classOf() {
        return {&typeid(Plugin), []() -> Ref<ConsolePlugin> { return make<Plugin>(); }};
    }

    virtual void initialize(PluginManager& manager) = 0;
    /// The commands that it owns end with it in any case.
    virtual void shutdown(PluginManager& /*manager*/) {}
    virtual std::string description() const = 0;
    /// These are initialised before it, and shut down after it.
    virtual std::vector<Class> dependencies() const { return {}; }
};

} // namespace platform
