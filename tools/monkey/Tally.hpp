#pragma once

#include <map>
#include <set>

#include "monkey/Sight.hpp"

namespace tools {

/// Counts how often each screen, level, panel and outcome has come up.
class Tally {
public:
    Tally();

    /// Counts what shows now and did not at the last look.
    void look(GameDriver& driver);
    void count(const std::string& name, int times = 1);

    /// A line for each kind of thing, and a last one for what has never come up.
    std::string text() const;

private:
    void see(const std::string& name) { mShowing.insert(name); }
    void lookAtRoom(GameDriver& driver);

    std::map<std::string, int> mCounts;
    std::set<std::string> mShowing;
};

} // namespace tools
