/*
 * Types lines into the runtime's console and judges the result by its log, which commands,
 * plug-ins and errors all write to. Commands are tied to an owner object and plug-ins to the
 * classes they depend on, so the tests check lifetimes and start order as well as text. The last
 * test turns messages into an XML log and parses it back.
 */
#include "platform/console/Console.hpp"

#include <gmock/gmock.h>

#include "platform/console/plugins/LogFilePlugin.hpp"
#include "platform/data/Xml.hpp"
#include "support/Errors.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = ConsoleMessage::Type;

class ConsoleTest : public tests::RuntimeTest {
protected:
    // Sees only the newest message, so a command that logs several is judged by its last, and one
    // that logs nothing would show an older answer.
    std::string answerTo(std::string_view line) {
        console.execute(line);
        return fmt::format("{}: {}", console.log().back().typeName(), console.log().back().text);
    }

    Console& console = runtime.console();
};

TEST_F(ConsoleTest, TypedWordsBecomeArguments) {
    // The fallbacks none, 7 and true show which arguments were absent. An empty pair of quotes
    // counts as an argument, so it prints as nothing instead of "none".
    const auto echo = [this](const CommandLine& line) {
        console.addSystemMessage(
            fmt::format("{}|{}|{}", line.text(0, "none"), line.integer(1, 7), line.boolean(2, true)));
    };
    console.createCommand("echo", this, echo, "Test", "Repeat");

    // Command names and booleans ignore case, and a run of spaces separates like one. Quotes only
    // group, so '4' still reads as a number. A number too large for an int is refused like a
    // malformed one, not cut down.
    const std::pair<const char*, const char*> cases[] = {
        {"echo", "system: none|7|true"},
        {"  ECHO   a  -3 FALSE ", "system: a|-3|false"},
        {"echo \"it's two\" '4' 0", "system: it's two|4|false"},
        {"echo ''", "system: |7|true"},
        {"echo 'open", "error: A quote is not closed."},
        {"echo a 3x", "error: '3x' is not a whole number."},
        {"echo a 99999999999", "error: '99999999999' is not a whole number."},
        {"echo a 3 maybe", "error: 'maybe' is neither true nor false."},
        {"ech", "error: There is no command 'ech'. Type help for a list."},
        {"help echo", "system: echo: Repeat"},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(answerTo(line), answer) << line;
}

TEST_F(ConsoleTest, ACommandBelongsToItsNewestOwnerAndEndsWithIt) {
    auto older = make<Object>();
    auto newer = make<Object>();
    console.createCommand(
        "who", older.get(), [this] { console.addSystemMessage("older"); }, "Test", "");
    console.createCommand(
        "who", newer.get(), [this] { console.addSystemMessage("newer"); }, "Test", "");
    // The newer owner has already taken the name over, so the end of the older one must not remove
    // the command.
    older.reset();
    EXPECT_EQ(answerTo("who"), "system: newer");

    // The older command does not come back: it went with its owner, and the name is now unknown.
    newer.reset();
    EXPECT_THAT(answerTo("who"), testing::StartsWith("error"));
    EXPECT_THAT(console.commandNames("w"), IsEmpty());
}

// NAME makes each instantiation a class of its own and marks its log lines: '+' when it starts and
// '-' when it stops. Needs becomes the list of dependencies.
template <char NAME, class... Needs>
class Plugin : public ConsolePlugin {
    void initialize(PluginManager& manager) override { manager.console().addSystemMessage({'+', NAME}); }
    void shutdown(PluginManager& manager) override { manager.console().addSystemMessage({'-', NAME}); }
    std::string description() const override { return {}; }
    std::vector<Class> dependencies() const override { return {classOf<Needs>()...}; }
};

// Names itself as its dependency, the shortest possible cycle.
class Ring : public Plugin<'r', Ring> {};

TEST_F(ConsoleTest, PluginsStartAfterWhatTheyNeedAndStopBeforeIt) {
    using Base = Plugin<'a'>;
    // 'b' is asked for first but needs 'a', so 'a' starts before it. Removing 'a' then takes 'b'
    // down first and leaves 'c' running. Ring is refused before it starts, so it adds no step.
    console.plugins().add<Plugin<'b', Base>, Base, Plugin<'c'>>();
    console.plugins().remove<Base>();
    EXPECT_EQ(tests::errorOf([&] { console.plugins().add<Ring>(); }), "The plug-in Ring depends on itself.");

    std::vector<std::string> steps;
    for (const auto& message : console.log()) steps.push_back(message.text);
    EXPECT_THAT(steps, ElementsAre("+a", "+b", "+c", "-b", "-a"));
}

TEST_F(ConsoleTest, TheXmlLogIsWellFormedWhateverAMessageHolds) {
    // "]]>" would end a CDATA section early. Control characters such as NUL and escape, broken
    // UTF-8 and U+FFFF cannot appear in XML 1.0 at all, so each reads back as U+FFFD. The explicit
    // length 5 keeps the text from ending at its NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"a]]>b]]>]]]>c", "a]]>b]]>]]]>c"},
        {"</log4j:message><b>&amp;\"<![CDATA[", "</log4j:message><b>&amp;\"<![CDATA["},
        {std::string("a\0b\x1B!", 5), "a\uFFFDb\uFFFD!"},
        {"H₂O \xFF \uFFFF", "H₂O \uFFFD \uFFFD"},
    };
    for (const auto& [text, read] : cases) {
        const ConsoleMessage message{1'767'225'600'123, Type::WARNING, text, text};
        const auto events = Xml::parse(LogFilePlugin::buildXml({&message, 1})).elements();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].child("message", "http://jakarta.apache.org/log4j/").text(), read);
        // The same text also serves as the logger's name, which is written as an attribute and so
        // needs different escaping from the message.
        EXPECT_EQ(events[0].attribute("logger").text(), read);
        EXPECT_EQ(events[0].attribute("timestamp").text(), "1767225600123");
        EXPECT_EQ(events[0].attribute("level").text(), "warning");
    }
}

} // namespace
} // namespace platform
