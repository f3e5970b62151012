/*
 * Starts a program through GLib with its standard output on a pipe, then collects output and exit
 * status whenever poll is called.
 */
#include "platform/hosts/desktop/ChildProcess.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <glib.h>

#include "platform/core/Error.hpp"

namespace platform {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    // Without DO_NOT_REAP_CHILD, GLib would take the exit status that waitpid needs here.
    const auto flags =
        GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDERR_TO_DEV_NULL);
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async_with_pipes(nullptr, words.data(), nullptr, flags, nullptr, nullptr, &mId, nullptr,
                                  &mPipe, nullptr, &error))
        throw Error(error->message);
    ::fcntl(mPipe, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    // Once reaped, the id may belong to another process and must not be signalled.
    if (!mHasEnded) {
        ::kill(mId, SIGTERM);
        ::waitpid(mId, nullptr, 0);
    }
    ::close(mPipe);
}

bool ChildProcess::poll() {
    if (mHasEnded) return true;
    int status = 0;
    const pid_t ended = ::waitpid(mId, &status, WNOHANG);
    // Zero means still running; a failed wait also counts as ended and leaves the exit code at -1.
    mHasEnded = ended != 0;
    if (ended == mId && WIFEXITED(status)) mExitCode = WEXITSTATUS(status);

    // Read after the wait, so that the last output before the end is not missed.
    char buffer[4096];
    for (ssize_t count = 0; (count = ::read(mPipe, buffer, sizeof buffer)) > 0;)
        mOutput.append(buffer, count);
    return mHasEnded;
}

} // namespace platform
