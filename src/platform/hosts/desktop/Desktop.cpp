/*
 * Runs a program in a desktop window and turns errors that escape into a message and exit code 1.
 */
#include "platform/hosts/desktop/Desktop.hpp"

#include "platform/hosts/desktop/DesktopHost.hpp"
#include "platform/runtime/ErrorStream.hpp"

namespace platform {

namespace {

int runProgram(Host& host, const std::function<void(Runtime&)>& start) {
    Runtime runtime(host);
    try {
        start(runtime);
    } catch (const std::exception& error) {
        // A failed start still goes on to run(), which gives the exit code.
        runtime.fail(error.what());
    }
    return runtime.run();
}

} // namespace

int runOnDesktop(const std::function<void(Runtime&)>& start, const WindowOptions& options) {
    try {
        DesktopHost host(options);
        const int exitCode = runProgram(host, start);
        // The Runtime is already destroyed here; only the host is left.
        if (exitCode != 0) host.waitUntilErrorsAreRead();
        return exitCode;
    } catch (const std::exception& error) {
        printError(error.what());
        return 1;
    }
}

} // namespace platform
