#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.hpp"

namespace tools {

/// A folder of screenshots, numbered in the order in which they were taken: "012-level-03.png".
class Album {
public:
    struct Size {
        int width = platform::Stage::AUTHORED_WIDTH;
        int height = platform::Stage::AUTHORED_HEIGHT;
    };

    /// Makes the folder if need be.
    Album(std::filesystem::path folder, Size size);

    /// That of the window in which its pictures are taken.
    Size size() const { return mSize; }
    const std::vector<std::string>& names() const { return mNames; }
    bool has(std::string_view name) const;
    void add(std::string name, const platform::HeadlessHost& host);

private:
    std::filesystem::path mFolder;
    Size mSize;
    std::vector<std::string> mNames;
};

} // namespace tools
