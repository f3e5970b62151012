#include "brax/diagnostics/consoleExt/ConsoleLogExporter.hpp"

#include <fmt/format.h>

#include "platform/console/Console.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Strings.hpp"
#include "platform/io/FileDialog.hpp"
#include "platform/runtime/Timer.hpp"

namespace brax {

using platform::ConsoleMessage;
using platform::Date;

namespace {

void offerFile(std::string content, std::string_view extension) {
    platform::make<platform::FileDialog>()->save(
        std::move(content), fmt::format("ConsoleLog_{:.0f}{}", platform::getEpochTime(), extension));
}

} // namespace

void ConsoleLogExporter::initialize(platform::PluginManager& manager) {
    mManager = &manager;
    manager.console().createCommand(
        "saveLog", this, &ConsoleLogExporter::saveLog, GROUP,
        "Save the complete console log for this session to an xml or txt document (txt default)");
}

void ConsoleLogExporter::shutdown(platform::PluginManager& manager) {
    mManager = nullptr;
    manager.console().removeCommand("saveLog");
}

void ConsoleLogExporter::saveLog(const platform::CommandLine& line) {
    const std::string format = platform::toLowerCase(line.text(0, "txt"));
    if (format == "txt" || format == "text") offerFile(buildText(mManager->log()), ".txt");
    if (format == "xml") offerFile(buildXml(mManager->log()), ".xml");
}

std::string ConsoleLogExporter::buildText(std::span<const ConsoleMessage> messages) {
    if (messages.empty()) return {};
    std::string text = Date(messages.front().timestamp).longText() + "\r\n";
    for (const ConsoleMessage& message : messages) {
        const std::string type = platform::toUpperCase(message.typeName());
        text += fmt::format("{}\t{}{}\r\n", Date(message.timestamp).clockText(),
                            type.empty() ? "" : "[" + type + "]\t", message.text);
    }
    return text;
}

} // namespace brax
