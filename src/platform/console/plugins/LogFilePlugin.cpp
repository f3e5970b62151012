/*
 * Turns the console's log into an XML text and offers it for saving. `buildXml` writes one event
 * for each message and sends the free text through one of two helpers: tags become attribute
 * values and message texts become CDATA sections. Both first replace the characters that XML does
 * not allow.
 */
#include "platform/console/plugins/LogFilePlugin.hpp"

#include <fmt/format.h>

#include "platform/console/Console.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Strings.hpp"
#include "platform/io/FileDialog.hpp"

namespace platform {

namespace {

std::string withXmlCharactersOnly(std::string_view text) {
    std::string kept;
    for (const char byte : toValidUtf8(text)) {
        // Where `char` is signed, the bytes of a multi-byte character are negative; the test for 0
        // keeps them from being taken for control characters.
        const bool isControl = byte >= 0 && byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
        kept += isControl ? "\uFFFD" : std::string(1, byte);
    }
    // These two code points are valid in UTF-8 but not allowed in XML, so they need a step of
    // their own.
    return replaceEach(replaceEach(kept, "\uFFFE", "\uFFFD"), "\uFFFF", "\uFFFD");
}

std::string attributeValue(std::string_view text) {
    std::string value = withXmlCharactersOnly(text);
    // The ampersand has to come first, or the one in a fresh &lt; would be escaped again into
    // &amp;lt;.
    for (const auto& [sign, entity] : {std::pair("&", "&amp;"), {"<", "&lt;"}, {"\"", "&quot;"}})
        value = replaceEach(value, sign, entity);
    return value;
}

/// A section cannot hold its own end mark, so that is spread over two.
std::string characterData(std::string_view text) {
    // The text a]]>b is read back as a]] from the first section and >b from the second.
    return "<![CDATA[" + replaceEach(withXmlCharactersOnly(text), "]]>", "]]]]><![CDATA[>") + "]]>";
}

} // namespace

void LogFilePlugin::initialize(PluginManager& manager) {
    // The log is read when the command runs, so the file also holds the messages printed since
    // `initialize`, the typed command among them.
    const auto save = [&manager] { make<FileDialog>()->save(buildXml(manager.log()), "ConsoleLog.xml"); };
    manager.console().createCommand("saveXmlLog", this, save, GROUP, "Save the log of this run as XML");
}

std::string LogFilePlugin::buildXml(std::span<const ConsoleMessage> messages) {
    std::string xml =
        fmt::format("<log4j:log xmlns:log4j=\"http://jakarta.apache.org/log4j/\" date=\"{}\">\n",
                    replaceEach(replaceEach(Date().longText(), " ", "_"), ":", "-"));
    // The level goes in without escaping, since `typeName` returns only fixed lower-case words or
    // nothing. The timestamp is written as whole milliseconds.
    for (const ConsoleMessage& message : messages)
        xml += fmt::format(
            "  <log4j:event logger=\"{}\" timestamp=\"{:.0f}\" level=\"{}\" thread=\"main\">\n"
            "    <log4j:message>{}</log4j:message>\n"
            "  </log4j:event>\n",
            attributeValue(message.tag), message.timestamp, message.typeName(), characterData(message.text));
    return xml + "</log4j:log>\n";
}

} // namespace platform
