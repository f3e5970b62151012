#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tools {

/// The command line of zolt-sheet.
struct SheetOptions {
    static const char* const USAGE;

    /// Symbols by a name that may hold `*`, and the one label to show them at, if any.
    struct Choice {
        std::string pattern;
        std::string label;
    };

    /// Fails, saying why, for arguments that it does not understand.
    static SheetOptions parse(std::span<const std::string> arguments);

    std::filesystem::path content = "content";
    std::filesystem::path library;
    std::filesystem::path output;
    std::vector<Choice> choices;
    double scale = 1;
    std::vector<int> frames;
    int every = 0;
    std::string inside;
    bool pages = false;
};

} // namespace tools
