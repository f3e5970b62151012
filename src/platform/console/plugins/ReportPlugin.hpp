/*
 * Registers one command and prints what `report` returns, so a derived class supplies only the two
 * texts and the lines.
 */
#pragma once

#include "platform/console/Console.hpp"

namespace platform {

/// The base of a plug-in whose one command prints a few lines.
class ReportPlugin : public ConsolePlugin {
public:
    void initialize(PluginManager& manager) final {
        const auto print = [this, &manager] {
            // `report` is called at each run, so the lines are current. It returns a new vector,
            // whose strings can be moved out.
            for (std::string& line : report()) manager.console().addSystemMessage(std::move(line));
        };
        // Passing `this` as the owner ends the command with the plug-in, which the handler relies
        // on because it captures `this`.
        manager.console().createCommand(mCommand, this, print, "Information", mDescription);
    }

    std::string description() const final { return mDescription; }

protected:
    ReportPlugin(std::string command, std::string description)
        : mCommand(std::move(command)), mDescription(std::move(description)) {}

    virtual std::vector<std::string> report() const = 0;

private:
    std::string mCommand;
    std::string mDescription;
};

} // namespace platform
