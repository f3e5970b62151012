#pragma once

#include <deque>
#include <string>

namespace tools {

/// The last things that the monkey did, for the report of a failure.
class Journal {
public:
    void note(const std::string& deed);
    /// A line each, the oldest first, with the frame of its launch on which it began.
    std::string text() const;

private:
    std::deque<std::string> mLines;
};

} // namespace tools
