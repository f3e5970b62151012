/*
 * Lists folders in a stable order and writes files only when their bytes change, which leaves
 * unchanged files untouched on disk.
 */
#include "pack/Folders.hpp"

#include <algorithm>

#include "platform/io/Files.hpp"

namespace tools {

namespace fs = std::filesystem;

std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.path().filename().string().starts_with('.')) entries.push_back(entry.path());
    // The iterator promises no order, and callers need the same one on each run.
    std::ranges::sort(entries);
    return entries;
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& entry : entriesOf(folder)) {
        const auto found = fs::is_directory(entry) ? filesBelow(entry) : std::vector{entry};
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

void writeIfChanged(const fs::path& file, std::string_view bytes) {
    if (fs::is_regular_file(file) && platform::readFile(file) == bytes) return;
    // A bare file name has an empty parent path, which absolute fills in.
    fs::create_directories(fs::absolute(file).parent_path());
    platform::writeFileAtomically(file, bytes);
}

} // namespace tools
