#pragma once

#include "ws/QTRVConnector.hpp"

namespace ws {

class QTRVStatusConnector;

/// Reports the learning tasks of a signed-in player, the newest first. Without such a player it drops them.
class QTRVTrackingConnector : public QTRVConnector {
public:
    explicit QTRVTrackingConnector(Ref<QTRVStatusConnector> status);

    void completeTask(const std::string& name);
    /// Sends the newest name that is not under way; each reply sends the next. A name whose request fails
    /// goes back to its place in the queue.
    void commitTasks();

private:
    Ref<QTRVStatusConnector> mStatus;
    /// The names that are not under way, by the order of their reports.
    std::map<std::uint64_t, std::string> mWaiting;
    std::uint64_t mReportCount = 0;
};

} // namespace ws
