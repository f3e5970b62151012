#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/data/Xml.hpp"
#include "support/PlatformStandIn.hpp"
#include "support/TestRuntime.hpp"
#include "ws/QTRVStatusConnector.hpp"

namespace tests {

/// A status connector that is configured for the stand-in, and has not yet connected.
class ConnectorTest : public RuntimeTest {
protected:
    using Mishap = LoopbackServer::Mishap;
    using Reply = LoopbackServer::Reply;

    /// Runs until no request is under way, and gives the events that have been noted since the last call.
    std::vector<std::string> settle() {
        do {
            host.runFrames(1);
            host.runFor(0);
        } while (runtime.isPolling());
        return std::exchange(mEvents, {});
    }

    template <class... Args>
    void note(brax::Action<Args...>& action, const char* name) {
        action.addDelegate(this, [this, name] { mEvents.push_back(name); });
    }

    void connectAs(int uid) {
        service.recognise(uid);
        status->initialize();
        settle();
    }

    void awaitCalls(std::size_t count) {
        ASSERT_TRUE(host.runUntil([&] { return service.calls().size() >= count; }));
    }

    PlatformStandIn service;
    LoopbackServer& server = service.server;
    ws::Ref<ws::QTRVStatusConnector> status = ws::make<ws::QTRVStatusConnector>(
        ws::QTRVConfig::fromXML(platform::Xml::parse(service.configuration())), &stage);

private:
    std::vector<std::string> mEvents;
};

/// While it lasts, no file of this process grows, as on a full disk: writes fail, and deleting works.
struct FullDisk {
    rlimit old{};

    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        const rlimit none{0, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

} // namespace tests
