#pragma once

#include <map>

#include "platform/console/CommandLine.hpp"
#include "platform/console/ConsoleMessage.hpp"
#include "platform/console/PluginManager.hpp"
#include "platform/core/Callback.hpp"

namespace platform {

class ConsoleView;

/// The developer console: the commands that can be typed and the log of the run. Every runtime has one, which
/// nobody sees unless the program gives it a view. Its own commands are "help", "clear" and "plugins".
class Console final : public Object {
public:
    Console();
    ~Console() override;

    /// That of the current runtime.
    static Console& current();

    /// `handler` takes the `CommandLine` or nothing. The command ends with its owner, and replaces one of the
    /// same name. Upper and lower case count alike in a name.
    template <class Owner, class Handler>
    void createCommand(std::string name, Owner* owner, Handler handler, std::string group, std::string help) {
        add({std::move(name), std::move(group), std::move(help), {owner, std::move(handler)}});
    }
    void removeCommand(std::string_view name);
    /// The names that begin with `start`, in alphabetical order.
    std::vector<std::string> commandNames(std::string_view start = {}) const;
    /// Logs the line and runs its command. A failure is logged too, and goes no further.
    void execute(std::string_view line);

    void print(std::string text, ConsoleMessage::Type type, std::string tag = "Console");
    void addSystemMessage(std::string text) { print(std::move(text), ConsoleMessage::Type::SYSTEM); }
    /// Every message of the run, whatever "clear" has taken out of the view.
    const std::vector<ConsoleMessage>& log() const { return mLog; }

    PluginManager& plugins() { return mPlugins; }

    /// Null until it is given one.
    const Ref<ConsoleView>& view() const { return mView; }
    void setView(Ref<ConsoleView> view);
    void show();
    void hide();
    /// Whether the keys go to the view.
    bool hasFocus() const;

private:
    struct Command {
        std::string name;
        std::string group;
        std::string help;
        Callback<const CommandLine&> run;
    };

    void add(Command command);
    /// Fails for a name that no command has.
    const Command& command(std::string_view name) const;
    void printHelp(const CommandLine& line);
    void printPlugins();

    /// By their names in lower case.
    std::map<std::string, Command> mCommands;
    std::vector<ConsoleMessage> mLog;
    Ref<ConsoleView> mView;
    // Last, since a plug-in uses the rest as it shuts down.
    PluginManager mPlugins{*this};
};

} // namespace platform
