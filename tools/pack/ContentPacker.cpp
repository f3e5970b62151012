/*
 * Builds the packed content in memory, brings a folder on disk in line with it, and renders the
 * start-up library as C++ source. A walk over the content folder sorts entries into plain files,
 * sound banks, art libraries and folders to descend into, and gathers errors so that one run
 * reports them together. Nothing is handed out when an error was found.
 */
#include "pack/ContentPacker.hpp"

#include <fmt/format.h>

#include "pack/ArtCompiler.hpp"
#include "pack/Folders.hpp"
#include "platform/art/ArtFile.hpp"
#include "platform/audio/Recording.hpp"
#include "platform/core/Error.hpp"
#include "platform/io/Files.hpp"

namespace tools {

namespace fs = std::filesystem;
namespace ArtFile = platform::ArtFile;

namespace {

constexpr std::string_view STARTUP_LIBRARY = "startup";

// Sounds go by file name without folder or extension, so "a/hit.wav" and "b/hit.ogg" clash. The
// files come sorted, which fixes the order of the entries.
std::string packSoundBank(const fs::path& folder) {
    std::vector<ArtFile::Entry> entries;
    for (const fs::path& file : filesBelow(folder)) {
        const std::string name = file.stem();
        if (std::ranges::count(entries, name, &ArtFile::Entry::name) > 0)
            throw platform::Error(
                fmt::format("{}: the bank already has a sound \"{}\"", file.string(), name));
        platform::Recording sound(file, platform::readFile(file));
        entries.push_back({ArtFile::Entry::Kind::SOUND, name, std::move(sound.bytes)});
    }
    return ArtFile::encode(entries);
}

/// One walk over the sources, which goes on past a broken one.
class Packer {
public:
    explicit Packer(const fs::path& contentFolder) : mContentFolder(contentFolder) {}

    // Moves the files out, so a Packer serves for one run. The empty path stands for the content
    // folder itself.
    PackedFiles run() {
        packFolder({});
        if (!mErrors.empty()) throw platform::Error(fmt::to_string(fmt::join(mErrors, "\n")));
        return std::move(mFiles);
    }

private:
    void packFolder(const fs::path& folder) {
        for (const fs::path& entry : entriesOf(mContentFolder / folder)) {
            // Caught for each entry, so the walk goes on with its siblings.
            try {
                pack(folder / entry.filename());
            } catch (const platform::Error& error) {
                // Several libraries can run into the same broken source, whose message is listed
                // once.
                if (std::ranges::count(mErrors, error.message()) == 0) mErrors.push_back(error.message());
            }
        }
    }

    // The order of the tests decides: a ".sound" folder is a bank whatever it holds, and an art
    // library is not searched for further files.
    void pack(const fs::path& name) {
        const fs::path source = mContentFolder / name;
        if (!fs::is_directory(source)) return add(name, platform::readFile(source));
        if (name.extension() == ".sound") return add(name, packSoundBank(source));
        if (!isArtLibrary(source)) return packFolder(name);
        // Compares the whole relative path, so a "startup" library in a subfolder is still packed.
        if (name != STARTUP_LIBRARY && isPackedArtLibrary(source))
            add(name.string() + ".vmo", compileArtLibrary(mContentFolder, name));
    }

    void add(const fs::path& name, std::string bytes) {
        // A plain file "hero.vmo" beside a library "hero" ends up here.
        if (!mFiles.emplace(name, std::move(bytes)).second)
            throw platform::Error((mContentFolder / name).string() + ": a library is packed under this name");
    }

    fs::path mContentFolder;
    PackedFiles mFiles;
    std::vector<std::string> mErrors;
};

// Works from the bottom up, so a folder emptied here is removed too. A link to a folder is not
// followed but treated as a file.
void removeStale(const PackedFiles& files, const fs::path& root, const fs::path& folder) {
    for (const fs::path& entry : entriesOf(root / folder)) {
        const fs::path name = folder / entry.filename();
        const bool isFolder = fs::is_directory(fs::symlink_status(entry));
        if (isFolder) removeStale(files, root, name);
        if (isFolder ? fs::is_empty(entry) : !files.contains(name)) fs::remove(entry);
    }
}

} // namespace

PackedFiles packContent(const fs::path& contentFolder) {
    return Packer(contentFolder).run();
}

void writePackedFiles(const PackedFiles& files, const fs::path& folder) {
    fs::create_directories(folder);
    // Stale entries go first, since an old file "a" would block a new "a/b".
    removeStale(files, folder, {});
    for (const auto& [name, bytes] : files) writeIfChanged(folder / name, bytes);
}

std::string startupArtSource(const fs::path& contentFolder) {
    // Without a start-up library the source holds an encoded empty list, so the function is
    // defined in either case.
    const std::string bytes = isArtLibrary(contentFolder / STARTUP_LIBRARY)
                                  ? compileArtLibrary(contentFolder, STARTUP_LIBRARY)
                                  : ArtFile::encode({});
    std::string numbers;
    // The cast keeps bytes above 127 from being written as negative numbers where char is signed.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        numbers += std::to_string(static_cast<unsigned char>(bytes[i])) + (i % 32 == 31 ? ",\n" : ",");
    return fmt::format(R"(// Made by zolt-pack from content/startup.

#include "zolt/StartupArt.hpp"

static const unsigned char BYTES[] = {{
{}}};

std::string_view zolt::startupArtBytes() {{
    return {{reinterpret_cast<const char*>(BYTES), sizeof BYTES}};
}}
)",
                       numbers);
}

} // namespace tools
