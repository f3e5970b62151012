#include "ws/QTRVTrackingConnector.hpp"

#include "ws/QTRVStatusConnector.hpp"
#include "ws/QTRVTrackingService.hpp"

namespace ws {

QTRVTrackingConnector::QTRVTrackingConnector(Ref<QTRVStatusConnector> status)
    : QTRVConnector(make<QTRVTrackingService>(status->config.endpoint), status->config.tracing),
      mStatus(std::move(status)) {}

void QTRVTrackingConnector::completeTask(const std::string& name) {
    if (mStatus->userId() != 0) mWaiting.emplace(++mReportCount, name);
}

void QTRVTrackingConnector::commitTasks() {
    if (mStatus->userId() == 0 || mWaiting.empty()) return;
    const auto task = *mWaiting.rbegin();
    mWaiting.erase(task.first);
    call(QTRVTrackingService::COMPLETE_TASK, {mStatus->user.get("uid"), task.second, mStatus->token},
         {this, &QTRVTrackingConnector::commitTasks}, {this, [this, task] { mWaiting.insert(task); }});
}

} // namespace ws
