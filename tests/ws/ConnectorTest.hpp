#pragma once

#include <gmock/gmock.h>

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

} // namespace tests
