/*
 * Keeps the commands and the log, and joins them to an optional view. `execute` logs the typed
 * line, splits it with `CommandLine`, looks up the first word and runs its callback, whose answers
 * come back through `print`. Everything printed goes into `mLog` first and then to the view, if
 * there is one, so the console also works without a view.
 */
#include "platform/console/Console.hpp"

#include <fmt/format.h>

#include "platform/console/ConsoleView.hpp"
#include "platform/data/Strings.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Timer.hpp"

namespace platform {

using Type = ConsoleMessage::Type;

Console::Console() {
    // Tests `mView` at each run, since the command exists before a view is set. Only the view is
    // emptied; `mLog` stays whole.
    const auto clear = [this] {
        if (mView) mView->clear();
    };
    createCommand("help", this, &Console::printHelp, "Console",
                  "List the commands, or explain one: help clear");
    createCommand("clear", this, clear, "Console", "Empty the view; a saved log still holds everything");
    createCommand("plugins", this, &Console::printPlugins, "Console", "List the plug-ins");
}

Console::~Console() = default;

Console& Console::current() {
    return Runtime::current().console();
}

void Console::add(Command command) {
    // The key is made before the command is moved away. The map finds and sorts by this lower-case
    // key, while `command.name` keeps its spelling for display.
    const std::string key = toLowerCase(command.name);
    mCommands.insert_or_assign(key, std::move(command));
}

void Console::removeCommand(std::string_view name) {
    mCommands.erase(toLowerCase(name));
}

const Console::Command& Console::command(std::string_view name) const {
    const auto found = mCommands.find(toLowerCase(name));
    // An entry can outlast its callback, so one whose `run` is empty counts as missing, just as in
    // `commandNames`.
    if (found == mCommands.end() || !found->second.run)
        throw Error(fmt::format("There is no command '{}'. Type help for a list.", name));
    return found->second;
}

// An empty `start` matches every key, which is how `printHelp` gets the full list. The order is
// that of the lower-case keys.
std::vector<std::string> Console::commandNames(std::string_view start) const {
    const std::string wanted = toLowerCase(start);
    std::vector<std::string> names;
    for (const auto& [key, command] : mCommands)
        if (command.run && key.starts_with(wanted)) names.push_back(command.name);
    return names;
}

void Console::execute(std::string_view line) {
    if (trimmed(line).empty()) return;
    // Logged before the line is parsed, so that an error about an open quote or an unknown name
    // appears below the line that caused it.
    print(std::string(line), Type::USER);
    try {
        const CommandLine words(line);
        // The handler runs inside the `try` too, so a standard exception from a command becomes a
        // message in the log instead of reaching the caller.
        command(words.name()).run(words);
    } catch (const std::exception& error) {
        print(error.what(), Type::ERROR);
    }
}

void Console::print(std::string text, Type type, std::string tag) {
    mLog.push_back({getEpochTime(), type, std::move(text), std::move(tag)});
    // The view gets the stored entry, since `text` and `tag` have been moved from. The reference
    // holds only until the log grows again, so a view has to copy what it keeps.
    if (mView) mView->append(mLog.back());
}

void Console::printHelp(const CommandLine& line) {
    if (line.argumentCount() > 0) {
        // An unknown name throws here; when help was typed, `execute` catches that and prints it.
        const Command& asked = command(line.text(0));
        return addSystemMessage(fmt::format("{}: {}", asked.name, asked.help));
    }
    std::map<std::string, std::vector<std::string>> groups;
    // `commandNames` has just left out the entries without a callback, so this lookup finds each
    // name. The map puts the groups in alphabetical order.
    for (const std::string& name : commandNames()) groups[command(name).group].push_back(name);
    for (const auto& [group, names] : groups)
        addSystemMessage(fmt::format("{}: {}", group, join(names, ", ")));
    addSystemMessage("Type help and a name to learn what a command does.");
}

void Console::printPlugins() {
    for (const auto& plugin : mPlugins.all())
        addSystemMessage(fmt::format("{}: {}", localClassName(typeid(*plugin)), plugin->description()));
}

void Console::setView(Ref<ConsoleView> view) {
    mView = std::move(view);
    // The log so far is replayed, so a view that is set late also shows what was printed before
    // it.
    for (const ConsoleMessage& message : mLog) mView->append(message);
}

void Console::show() {
    if (mView) mView->show();
}

void Console::hide() {
    if (mView) mView->hide();
}

bool Console::hasFocus() const {
    return mView && mView->hasFocus();
}

} // namespace platform
