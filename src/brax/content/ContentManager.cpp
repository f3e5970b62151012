/*
 * Turns a content id into a file under the root, or into a symbol of the library which that file
 * holds. A class of the program is tried only if no file matches and the search of the current
 * domain is switched on. The root is shared by all calls and has to be set by `initialize` before
 * any lookup. Files are expected to be open already, except that `getContent` with `stream` starts
 * the load itself.
 */
#include "brax/content/ContentManager.hpp"

#include <fmt/format.h>

#include "brax/content/ContentID.hpp"
#include "brax/content/IContentLibrary.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/vfs/VirtualFile.hpp"
#include "platform/art/CodeDomain.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

namespace {

Ref<VirtualFile> sRoot;

Ref<VirtualFile> findFile(const ContentID& id) {
    Diagnostics::assertFatal(sRoot != nullptr, "The content manager is not initialized");
    const auto exact = sRoot->resolvePath(id.file);
    if (exact->exists()) return exact;

    const std::string name = exact->name();
    // A level asks for hundreds of symbols, and a plain name needs no expression to be compiled.
    const bool isPlain = name.find_first_of("*?{}()[]\\^$|+") == std::string::npos;
    // Makes the extension optional: "audio/click" finds "click.mp3" in the folder "audio". As only
    // the beginning is compared, "click_long.mp3" matches too, and the first hit is taken.
    const auto beginsWithName = [&](const VirtualFile& file) { return file.name().starts_with(name); };
    const auto folder = exact->parent();
    return (isPlain ? folder->find(beginsWithName, true, false, false, true)
                    : folder->findByPath(name + "*", true, false, false, true))
        .first();
}

[[noreturn]] void failForFile(const ContentID& id) {
    Diagnostics::fail("No matching file found for " + id.file);
}

Ref<platform::Definition> findProgramClass(const ContentID& id) {
    if (id.name.empty()) return nullptr;
    const platform::CodeDomain& program = *platform::CodeDomain::current();
    const auto found = program.find(id.name);
    // The bare name wins; only if it is unknown and the id has a prefix is the name inside the
    // package tried, such as "my_icons.Play".
    return found || id.prefix.empty() ? found : program.find(id.prefixedName());
}

Ref<IContentLibrary> asLibrary(const Value& data) {
    auto library = data.as<IContentLibrary>();
    Diagnostics::assertFatal(library != nullptr, "File is not a content library");
    return library;
}

} // namespace

void ContentManager::initialize(Ref<VirtualFile> root) {
    sRoot = std::move(root);
}

void ContentManager::dispose() {
    sRoot.reset();
}

Value ContentManager::getContent(std::string_view contentId, bool stream) {
    const ContentID id = ContentID::parse(contentId);
    const auto file = findFile(id);
    if (!file) {
        const auto type = sSearchCurrentDomain ? findProgramClass(id) : nullptr;
        if (!type) failForFile(id);
        return id.instance ? type->newInstance() : type;
    }

    if (stream && !file->isLoading() && !file->isLoaded()) file->load();
    Diagnostics::assertFatal(file->isOpen(), "File is not open");
    if (id.name.empty()) return file->data();
    const auto library = asLibrary(file->data());
    return id.instance ? library->getInstance(id.name, id.prefix)
                       : library->getDefinition(id.name, id.prefix);
}

Ref<VirtualFile> ContentManager::getFile(std::string_view contentId) {
    return findFile(ContentID::parse(contentId));
}

// Gives false only for a symbol that a loaded library lacks. A missing file or one that is not
// loaded fails instead, and so does a symbol asked of a file that is no library.
bool ContentManager::hasContent(std::string_view contentId) {
    const ContentID id = ContentID::parse(contentId);
    const auto file = findFile(id);
    if (!file) failForFile(id);
    if (!file->isLoaded()) Diagnostics::fail("File " + file->path() + " is not loaded");
    return id.name.empty() || asLibrary(file->data())->hasDefinition(id.name);
}

void ContentManager::failForType(std::string_view contentId, const Value& content,
                                 const std::type_info& wanted) {
    // An object is named by its runtime class, which `typeid` yields for the dereferenced object;
    // other values go by their class reference.
    const auto object = content.as<Object>();
    const std::string actual =
        object ? platform::localClassName(typeid(*object)) : content.classRef().toString();
    throw platform::TypeError(fmt::format("The content {} is of the class {}, not {}", contentId, actual,
                                          platform::localClassName(wanted)));
}

} // namespace brax
