#pragma once

#include "brax/diagnostics/Logger.hpp"

namespace brax {

/// The log sink that prints in the developer console. The newest one owns the commands "setLoggingLevel" and
/// "getLoggingLevel".
class DevConsoleLogger : public Logger {
public:
    DevConsoleLogger();

protected:
    void handleMessage(const std::string& text, int level) override;
};

} // namespace brax
