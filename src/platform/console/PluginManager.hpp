#pragma once

#include "platform/console/ConsoleMessage.hpp"
#include "platform/console/ConsolePlugin.hpp"

namespace platform {

class Console;

/// Keeps the console's plug-ins, one of each class, and is their way to the console.
class PluginManager {
public:
    explicit PluginManager(Console& console) : mConsole(console) {}
    PluginManager(const PluginManager&) = delete;
    PluginManager& operator=(const PluginManager&) = delete;
    ~PluginManager();

    Console& console() const { return mConsole; }
    const std::vector<ConsoleMessage>& log() const;

    /// In this order, each after what it depends on. A class that is there already is left as it is.
    template <class... Plugins>
    void add() {
        (add(ConsolePlugin::classOf<Plugins>(), {}), ...);
    }

    /// What depends on it goes too.
    template <class Plugin>
    void remove() {
        remove(typeid(Plugin));
    }

    /// In the order in which they were initialised.
    const std::vector<Ref<ConsolePlugin>>& all() const { return mPlugins; }

private:
    /// `waiting` holds the classes whose dependencies are being added.
    void add(ConsolePlugin::Class pluginClass, std::vector<const std::type_info*> waiting);
    void remove(const std::type_info& type);
    Ref<ConsolePlugin> find(const std::type_info& type) const;

    Console& mConsole;
    std::vector<Ref<ConsolePlugin>> mPlugins;
};

} // namespace platform
