/*
 * Checks the command line, then lets the tour fill an Album in the given folder and prints the
 * number of pictures. Without --size, the Album's default size is used.
 */
#include <fmt/format.h>

#include <cstdio>

#include "tour/Tour.hpp"

namespace {

constexpr const char* USAGE = R"(Usage: zolt-tour FOLDER [--size WIDTHxHEIGHT]

Plays the real game from end to end, without a window, and saves a PNG of every screen, panel and level in the
folder. The window is 940x640 unless a size is given, such as 1920x1080.
)";

std::optional<tools::Album::Size> parseSize(const char* text) {
    constexpr int SMALLEST = 100;
    constexpr int LARGEST = 8000;
    tools::Album::Size size;
    char more = 0;
    // The extra character catches trailing text: "1920x1080" fills two fields and passes,
    // "1920x1080p" fills three and fails. Five characters a number keep the values within an int.
    if (std::sscanf(text, "%5dx%5d%c", &size.width, &size.height, &more) != 2) return std::nullopt;
    const auto [low, high] = std::minmax(size.width, size.height);
    // Both sides have to lie between 100 and 8000, so 640x90 is refused for its 90.
    return low >= SMALLEST && high <= LARGEST ? std::optional(size) : std::nullopt;
}

} // namespace

int main(int count, char** arguments) {
    std::optional<tools::Album::Size> size;
    if (count == 2) size.emplace();
    if (count == 4 && std::string_view(arguments[2]) == "--size") size = parseSize(arguments[3]);
    // A size is set only for two or four arguments, counting the program's name, so the test of
    // arguments[1] comes second and has something to read.
    if (!size || arguments[1][0] == '-') {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    try {
        tools::Album album(arguments[1], *size);
        tools::tourEverything(album);
        fmt::print("{} pictures in {}\n", album.names().size(), arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
