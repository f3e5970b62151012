#pragma once

#include <limits>

#include "brax/diagnostics/Logger.hpp"

namespace brax {

/// The sink for the runtime's debug output, which takes no lines.
class TraceLogger : public Logger {
public:
    explicit TraceLogger(int lowestLevel = std::numeric_limits<int>::min()) { threshold = lowestLevel; }

protected:
    void handleMessage(const std::string&, int) override {}
};

} // namespace brax
