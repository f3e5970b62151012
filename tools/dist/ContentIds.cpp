/*
 * Checks that content ids are unambiguous by comparing each packed file's id with the path of
 * every other file. All faults are gathered before one exception reports them together.
 */
#include "dist/ContentIds.hpp"

#include <fmt/format.h>

#include "brax/vfs/VFS.hpp"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Cuts at the first dot of the name, not the last: "art/door.big.png" gives "art/door". A name
// without a dot stays whole.
std::string idOf(const fs::path& file) {
    const std::string name = file.filename();
    return (file.parent_path() / name.substr(0, name.find('.'))).generic_string();
}

/// Whether a lookup of the id may end at the file, or at a folder on the way to it.
bool mayFind(const std::string& id, const std::string& file) {
    if (!file.starts_with(id)) return false;
    const std::size_t folderEnd = file.find('/', id.size());
    // For the id "art/door", both "art/doorway.png" and "art/door/a.png" count as matches.
    // "art/doors/a.png" does not, because its folder's name goes on after the id.
    return folderEnd == std::string::npos || folderEnd == id.size();
}

} // namespace

void checkContentIds(const PackedFiles& files, const fs::path& contentFolder) {
    std::vector<std::string> faults;
    for (const auto& [file, bytes] : files) {
        const std::string source = contentFolder / file;
        const std::string id = idOf(file);
        if (!brax::VFS::isValidPath(file.string()) || id.find_first_of("()^$+") != std::string::npos)
            faults.push_back(source + ": no content id can name this file");
        for (const auto& [other, otherBytes] : files) {
            // Files that share an id, such as a.png and a.xml, match each other both ways. The
            // pair is reported once, from the file that sorts first.
            const bool isReported = other < file && idOf(other) == id;
            if (other != file && !isReported && mayFind(id, other.generic_string()))
                faults.push_back(
                    fmt::format("{}: the content id \"{}\" also matches {}", source, id, other.string()));
        }
    }
    if (!faults.empty()) throw platform::Error(fmt::to_string(fmt::join(faults, "\n")));
}

} // namespace tools
