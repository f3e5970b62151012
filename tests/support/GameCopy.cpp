/*
 * Mirrors the build's `dist` tree in a temporary folder, with real folders and linked files, then
 * puts in a configuration of its own.
 */
#include "support/GameCopy.hpp"

namespace fs = std::filesystem;

namespace tests {

GameCopy::GameCopy(std::string_view configuration) {
    const fs::path dist = buildFolder() / "dist";
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
        const fs::path copy = path() / entry.path().lexically_relative(dist);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry, copy);
    }
    configure(configuration);
}

void GameCopy::configure(std::string_view configuration) const {
    // The link has to go first, since writing through it would change the build's own file.
    fs::remove(path() / CONFIG);
    write(CONFIG, configuration);
}

} // namespace tests
