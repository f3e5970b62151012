// The content build: packs the sources below content/ into the files that the game loads.

#include <iostream>
#include <vector>

#include "pack/ContentPacker.hpp"
#include "pack/Folders.hpp"

namespace {

constexpr std::string_view USAGE = R"(usage: zolt-pack CONTENT_FOLDER DIST_FOLDER
       zolt-pack --startup CONTENT_FOLDER OUTPUT.cpp
)";

void packGame(const std::filesystem::path& content, const std::filesystem::path& dist) {
    const auto packed = dist / "content";
    if (std::filesystem::exists(packed) && std::filesystem::equivalent(content, packed))
        throw std::runtime_error(packed.string() + " holds the sources, which packing would replace");
    tools::writePackedFiles(tools::packContent(content), packed);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "--startup") {
            tools::writeIfChanged(arguments[2], tools::startupArtSource(arguments[1]));
        } else if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
            packGame(arguments[0], arguments[1]);
        } else {
            std::cerr << USAGE;
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
