// The content build: packs the sources below content/ into the files that the game loads.

#include <iostream>
#include <vector>

#include "dist/Distribution.hpp"
#include "pack/ContentPacker.hpp"
#include "pack/Folders.hpp"

namespace {

constexpr std::string_view USAGE = R"(usage: zolt-pack CONTENT_FOLDER DIST_FOLDER [BUILD_NUMBER]
       zolt-pack --startup CONTENT_FOLDER OUTPUT.cpp
)";

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // This form is tested first, because it also has three arguments, as the other has with a
        // build number.
        if (arguments.size() == 3 && arguments[0] == "--startup") {
            // The output is a C++ source, so leaving an unchanged file alone spares a rebuild of
            // what depends on it.
            tools::writeIfChanged(arguments[2], tools::startupArtSource(arguments[1]));
        } else if (arguments.size() >= 2 && arguments.size() <= 3 && !arguments[0].starts_with('-')) {
            // A leading "-" is refused as a folder, so "--startup content" without its output file
            // prints the usage instead of packing a folder named "--startup".
            tools::writeDistribution(arguments[0], arguments[1], arguments.size() == 3 ? arguments[2] : "1");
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
