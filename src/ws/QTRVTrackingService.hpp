/*
 * Registers the single call that reports a completed task, with the user's id first and the task's
 * name second, and sends it as a command instead of JSON.
 */
#pragma once

#include "brax/net/messaging/WebService.hpp"
#include "ws/QTRVMethod.hpp"

namespace ws {

/// The platform's method for completed learning tasks.
class QTRVTrackingService : public brax::WebService {
public:
    static constexpr const char* COMPLETE_TASK = "POST /task_completion";

    explicit QTRVTrackingService(const std::string& endpoint, int channelLimit = NO_LIMIT)
        : WebService(channelLimit) {
        registerMethod(COMPLETE_TASK,
                       QTRVMethod::command("POST", endpoint + "/task_completion", {"uid", "task_name"}));
    }
};

} // namespace ws
