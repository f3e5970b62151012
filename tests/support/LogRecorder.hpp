#pragma once

#include <string>
#include <vector>

#include "brax/diagnostics/Logger.hpp"

namespace tests {

/// Keeps every log line, behind its level and a blank: "2 [SOUND] Failed".
class LogRecorder : public brax::Logger {
public:
    std::vector<std::string> lines;

protected:
    void handleMessage(const std::string& text, int level) override {
        if (level >= threshold) lines.push_back(std::to_string(level) + " " + text);
    }
};

} // namespace tests
