/*
 * Tests how log messages are formatted and delivered, and how failed assertions use the log or
 * throw. A recorder acts as sink and keeps each message as a line that starts with its level.
 */
#include <gmock/gmock.h>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/util/AdvancedError.hpp"
#include "support/Errors.hpp"
#include "support/LogRecorder.hpp"

namespace brax {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(LoggerTest, PutsTheTagBeforeAndTheStackAfterTheMessage) {
    tests::LogRecorder log;
    Logger::debug("Motion loop", "");
    Logger::warn("Failed to play sound.", "SOUND", true);
    Logger::error(AdvancedError("outer", 0, std::make_exception_ptr(std::runtime_error("inner"))));
    Logger::log(1.5, 17);
    // The stack differs between builds, so only its beginning is compared. A nested exception is
    // appended after the outer message, and a numeric level such as 17 is printed unchanged.
    EXPECT_THAT(log.lines, ElementsAre("0 Motion loop", StartsWith("2 [SOUND] Failed to play sound.\n  at "),
                                       "3 Error: outer caused by: \nError: inner", "17 1.5"));
}

TEST(LoggerTest, ASinkHearsOnlyWhileEnabledAndNeverTwice) {
    tests::LogRecorder log;
    log.dispose();
    log.dispose();
    Logger::fatal("unheard");
    log.setEnabled(true);
    // Enabling twice adds no second delegate. The attempt causes a warning, which the recorder,
    // already listening, receives as its first line.
    log.setEnabled(true);
    Logger::info("once");
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("2 [ACTION] Delegate already added to null"), "1 once"));
}

TEST(DiagnosticsTest, AFailedAssertionWarnsOrThrows) {
    tests::LogRecorder log;
    Diagnostics::assertWarn(true, "fine");
    Diagnostics::assertWarn(false, "odd");
    EXPECT_THAT(log.lines, ElementsAre("2 Assertion failed. odd"));
    EXPECT_EQ(tests::errorOf([] { Diagnostics::assertFatal(false); }), "Assertion failed. null");
}

} // namespace
} // namespace brax
