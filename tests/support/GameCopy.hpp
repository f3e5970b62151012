#pragma once

#include "support/Paths.hpp"

namespace tests {

/// A folder of links to the files of this build's game, in which the platform's configuration can be
/// replaced.
class GameCopy : public TempFolder {
public:
    static constexpr const char* CONFIG = "content/config/DeziConfig.xml";

    explicit GameCopy(std::string_view configuration);

    void configure(std::string_view configuration) const;
};

} // namespace tests
