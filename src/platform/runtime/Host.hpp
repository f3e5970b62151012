#pragma once

#include <functional>

#include "platform/runtime/FileChoice.hpp"
#include "platform/runtime/SystemInfo.hpp"

namespace platform {

class Runtime;

/// The world outside the event loop: time, input, the screen, the speaker and the user's folders.
/// It outlives the runtime that it serves.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    /// The runtime calls these as it begins and ends.
    virtual void attach(Runtime& runtime) = 0;
    virtual void detach() = 0;

    /// Milliseconds since the host began. Never goes back.
    virtual double now() const = 0;
    /// Milliseconds since 1970.
    virtual double epochTime() const = 0;
    /// Lets time pass until `time`, or until input has come and been delivered.
    virtual void waitUntil(double time) = 0;
    /// Shows the stage after a frame, and carries out its wishes.
    virtual void present() = 0;

    virtual SystemInfo info() const = 0;
    /// The file from which the program runs; its content lies beside it.
    virtual std::filesystem::path programFile() const = 0;
    /// Where storage records go. It need not exist yet.
    virtual std::filesystem::path storageFolder() const = 0;

    /// Hands a checked address to the browser; false when that fails.
    virtual bool openLink(const std::string& url) = 0;
    /// Tells the user of a failure that the program has no screen for.
    virtual void showError(const std::string& message) = 0;
    /// Shows a file dialog while the loop goes on. The answer comes later, as an event of its own.
    virtual void chooseFile(const FileQuestion& question, std::function<void(const FileChoice&)> answer) = 0;
};

} // namespace platform
