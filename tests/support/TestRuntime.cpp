/*
 * Wires a runtime to a temporary folder and routes its uncaught errors to a list while
 * `uncaughtErrorsOf` runs, and otherwise to a test failure.
 */
#include "support/TestRuntime.hpp"

#include "platform/core/ScopeExit.hpp"

namespace tests {

TestRuntime::TestRuntime(platform::HeadlessHost::Options options) : host(std::move(options)) {
    if (host.options().programFolder.empty()) host.options().programFolder = folder.path();
    if (host.options().storageFolder.empty()) host.options().storageFolder = folder.path() / "storage";
    runtime.addEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                             &TestRuntime::onUncaughtError);
}

std::vector<std::string> TestRuntime::uncaughtErrorsOf(const std::function<void()>& action) {
    mExpectedErrors.emplace();
    // Ends the collecting even if the action throws. On a normal return the list is copied out
    // before this resets it.
    const platform::ScopeExit end([this] { mExpectedErrors.reset(); });
    action();
    return *mExpectedErrors;
}

void TestRuntime::onUncaughtError(const platform::UncaughtErrorEvent& event) {
    if (mExpectedErrors)
        mExpectedErrors->push_back(event.error.message());
    else
        ADD_FAILURE() << "Uncaught " << event.error.getStackTrace();
}

} // namespace tests
