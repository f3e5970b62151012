/*
 * Keeps `mPlugins` in an order where dependencies stand before the plug-ins that need them. `add`
 * works depth first to build that order, the destructor undoes it from the back, and `remove`
 * takes out dependents before the plug-in itself.
 */
#include "platform/console/PluginManager.hpp"

#include <algorithm>

#include "platform/console/Console.hpp"
#include "platform/core/Error.hpp"

namespace platform {

PluginManager::~PluginManager() {
    for (; !mPlugins.empty(); mPlugins.pop_back()) mPlugins.back()->shutdown(*this);
}

const std::vector<ConsoleMessage>& PluginManager::log() const {
    return mConsole.log();
}

Ref<ConsolePlugin> PluginManager::find(const std::type_info& type) const {
    // `typeid` on the reference gives the object's real class, and the match is exact: a class
    // derived from `type` is not found.
    for (const auto& plugin : mPlugins)
        if (const ConsolePlugin& candidate = *plugin; typeid(candidate) == type) return plugin;
    return nullptr;
}

void PluginManager::add(ConsolePlugin::Class pluginClass, std::vector<const std::type_info*> waiting) {
    const std::type_info& type = *pluginClass.type;
    if (find(type)) return;
    // If A needs B and B needs A, adding A reaches A again with A and B waiting, and throws.
    // `waiting` is passed by value, so each branch sees only its own chain.
    if (std::ranges::any_of(waiting, [&](const auto* other) { return *other == type; }))
        throw Error("The plug-in " + localClassName(type) + " depends on itself.");

    const auto plugin = pluginClass.create();
    waiting.push_back(&type);
    for (const auto& dependency : plugin->dependencies()) add(dependency, waiting);
    plugin->initialize(*this);
    // Stored only after `initialize` returns, so a plug-in that throws there is never listed or
    // shut down.
    mPlugins.push_back(plugin);
}

void PluginManager::remove(const std::type_info& type) {
    const auto plugin = find(type);
    if (!plugin) return;
    // Walks a copy, because the nested `remove` erases from `mPlugins`. A plug-in already removed
    // by an earlier step is met again in the copy, and `remove` then returns at once.
    for (const auto& other : std::vector(mPlugins))
        for (const auto& dependency : other->dependencies())
            if (const ConsolePlugin& dependent = *other; *dependency.type == type) remove(typeid(dependent));
    plugin->shutdown(*this);
    std::erase(mPlugins, plugin);
}

} // namespace platform
