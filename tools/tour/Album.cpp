/*
 * Writes each screenshot as a PNG and remembers its name, by which it can be looked up later.
 */
#include "tour/Album.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace tools {

Album::Album(std::filesystem::path folder, Size size) : mFolder(std::move(folder)), mSize(size) {
    create_directories(mFolder);
}

bool Album::has(std::string_view name) const {
    return std::ranges::count(mNames, name) > 0;
}

void Album::add(std::string name, const platform::HeadlessHost& host) {
    // The number comes from the names so far: after 11 pictures the next is "012". The name is
    // recorded only once the file is written.
    host.screenshot().writePng(mFolder / fmt::format("{:03}-{}.png", mNames.size() + 1, name));
    mNames.push_back(std::move(name));
}

} // namespace tools
