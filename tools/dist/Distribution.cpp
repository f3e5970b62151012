/*
 * Builds a complete distribution in memory and then writes it. The sources are packed and checked
 * first, then the catalog, the serial metadata and the file system image are made from them in
 * that order, as each needs the ones before it. The metadata cache and the file system are global
 * to the process, so two of these builds must not run at once.
 */
#include "dist/Distribution.hpp"

#include <fmt/format.h>

#include "brax/Program.hpp"
#include "brax/content/ObjectXml.hpp"
#include "brax/content/SerialMetadataCache.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/content/rsl/KblManifest.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "dist/ContentIds.hpp"
#include "dist/Image.hpp"
#include "pack/Folders.hpp"
#include "platform/io/Files.hpp"

namespace tools {

namespace fs = std::filesystem;
using namespace brax;

namespace {

std::string packCatalog(const fs::path& source) {
    // A content folder without a catalog source is valid and gets an empty manifest.
    if (!fs::exists(source)) return AMFLoader::pack(make<KblManifest>());
    try {
        const Xml document = Xml::parse(platform::readFile(source));
        return AMFLoader::pack(ObjectXml::deserialize(document, classOf<KblManifest>()));
    } catch (const Error& error) {
        // The parser sees text alone, so the path is added here for the message to name the file.
        throw Error(fmt::format("{}: {}", source.string(), error.what()));
    }
}

/// The descriptions of the classes that the image and the catalog hold; any other is made when it is needed.
std::string packMetadata(const PackedFiles& files) {
    SerialMetadataCache::flush();
    // Called for its effect on the metadata cache, and the image itself is dropped. The flushes
    // around it keep out what earlier work left behind, and leave nothing for later work.
    encodeImage(files);
    SerialMetadataCache::retrieve(classOf<KblManifest>());
    SerialMetadataCache::retrieve(classOf<KblLibraryDef>());
    SerialMetadataCache::retrieve(classOf<KblScriptDef>());
    std::string packed = AMFLoader::pack(SerialMetadataCache::save());
    SerialMetadataCache::flush();
    return packed;
}

} // namespace

void writeDistribution(const fs::path& contentFolder, const fs::path& distFolder,
                       const std::string& buildNumber) {
    const fs::path packedFolder = distFolder / Program::CONTENT_FOLDER;
    // This catches the same folder under another spelling, such as content packed into ".".
    // Existence is asked first because a first build has no packed folder yet.
    if (fs::exists(packedFolder) && fs::equivalent(contentFolder, packedFolder))
        throw Error(packedFolder.string() + " holds the sources, which packing would replace");

    PackedFiles content = packContent(contentFolder);
    // The catalog is stored in its packed form under CATALOG_FILE, so its source is neither
    // checked for an id nor written with the content.
    content.erase(CATALOG_SOURCE);
    checkContentIds(content, contentFolder);

    Program::registerEngineTypes();
    PackedFiles files{{CATALOG_FILE, packCatalog(contentFolder / CATALOG_SOURCE)},
                      {Program::BUILD_FILE, buildNumber}};
    for (const auto& [name, bytes] : content) files[Program::CONTENT_FOLDER / name] = bytes;
    // The right side is evaluated first, so the metadata is made from files that do not yet
    // include it.
    files[Program::METADATA_FILE] = packMetadata(files);
    // Encoded after the metadata has been added, because the image records the size of every file,
    // that one included. The image is not an entry in itself.
    const std::string image = encodeImage(files);

    // The first write. Whatever can reject the sources has to stay above this line, or a failed
    // build would leave a mixture of old and new files.
    writePackedFiles(content, packedFolder);
    for (const char* name : {CATALOG_FILE, Program::BUILD_FILE, Program::METADATA_FILE})
        writeIfChanged(distFolder / name, files.at(name));
    writeIfChanged(distFolder / Program::IMAGE_FILE, image);
    SerialMetadataCache::flush();
}

} // namespace tools
