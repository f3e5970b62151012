#pragma once

#include <gtest/gtest.h>

#include "platform/hosts/headless/HeadlessHost.hpp"
#include "support/Paths.hpp"

namespace tests {

/// A runtime on the headless host that fails the test on any uncaught error. As an `Object` it can own the
/// test's listeners.
class TestRuntime : public platform::Object {
public:
    /// Both the program's folder and the storage lie in `folder`, unless the options name others.
    explicit TestRuntime(platform::HeadlessHost::Options options = {});

    /// Runs an action that is meant to cause uncaught errors, and gives their messages.
    std::vector<std::string> uncaughtErrorsOf(const std::function<void()>& action);

    TempFolder folder;
    platform::HeadlessHost host;

private:
    void onUncaughtError(const platform::UncaughtErrorEvent& event);

    std::optional<std::vector<std::string>> mExpectedErrors;

public:
    // Last, so that an error raised as it ends still finds the rest.
    platform::Runtime runtime{host};
    platform::Stage& stage = runtime.stage();
};

/// The fixture of a test that needs the event loop.
class RuntimeTest : public testing::Test, public TestRuntime {
protected:
    using TestRuntime::TestRuntime;
};

} // namespace tests
