#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// A kind of file that a dialog offers, such as {"Zolt Levels (.zlv)", "*.zlv"}. ";" joins patterns.
struct FileFilter {
    std::string description;
    std::string pattern;

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

/// What a file dialog asks of the user.
struct FileQuestion {
    bool isSave = false;
    std::string defaultName;
    std::vector<FileFilter> filters;
};

/// How a file dialog ended. Both fields are empty when the user cancelled.
struct FileChoice {
    std::filesystem::path path;
    /// Why the dialog could not be shown.
    std::string error;
};

} // namespace platform
