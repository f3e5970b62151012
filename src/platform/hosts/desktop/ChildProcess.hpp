#pragma once

#include <string>
#include <vector>

namespace platform {

/// A program started without a shell and watched without waiting. It is ended with this object.
class ChildProcess {
public:
    /// The first word is looked for on the path. An error when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Gathers its output, and says whether it has ended.
    bool poll();
    /// Once it has ended; -1 when a signal ended it.
    int exitCode() const { return mExitCode; }
    const std::string& output() const { return mOutput; }

private:
    int mId = 0;
    int mPipe = -1;
    bool mHasEnded = false;
    int mExitCode = -1;
    std::string mOutput;
};

} // namespace platform
