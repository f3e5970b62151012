/*
 * Lets the user pick a file through the host's dialog, then loads or saves it. The host's answer
 * arrives in take, which stores the path and raises the outcome. Loading hands that path to the
 * loader, whose events are raised again on this object; saving goes on from take to giveExtension
 * and then write. Failures from all these steps meet in fail.
 */
#include "platform/io/FileDialog.hpp"

#include "platform/data/Strings.hpp"
#include "platform/io/Files.hpp"
#include "platform/io/Url.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

void FileDialog::setUp() {
    mLoader.addEventListener(Event::COMPLETE, this, [this] { dispatchEvent(Event(Event::COMPLETE)); });
    mLoader.addEventListener(ErrorEvent::IO_ERROR, this,
                             [this](const ErrorEvent& event) { fail(event.text); });
}

void FileDialog::browse(std::vector<FileFilter> filters) {
    Runtime::current().host().chooseFile({.filters = std::move(filters)},
                                         Callback<const FileChoice&>(this, &FileDialog::take));
}

void FileDialog::load() {
    if (mPath.empty()) throw Error("No file has been chosen");
    mLoader.load({fileUrl(mPath)});
}

void FileDialog::save(std::string bytes, std::string defaultName, std::string extension) {
    Runtime::current().host().chooseFile({.isSave = true, .defaultName = std::move(defaultName)},
                                         [self = refTo(this), bytes = std::move(bytes),
                                          extension = std::move(extension)](const FileChoice& choice) {
                                             // The order matters: take sets the path that
                                             // giveExtension may lengthen and write then uses.
                                             // Either check that returns false has already raised
                                             // its event or reported its failure, so nothing more
                                             // is due.
                                             if (self->take(choice) && self->giveExtension(extension))
                                                 self->write(bytes);
                                         });
}

bool FileDialog::giveExtension(std::string_view extension) {
    // With the extension ".txt", "Notes.TXT" stays as it is and "notes" becomes "notes.txt".
    if (extension.empty() || toLowerCase(name()).ends_with(toLowerCase(extension))) return true;
    std::filesystem::path longer = mPath;
    longer += std::string(extension);
    std::error_code error;
    if (std::filesystem::exists(longer, error)) {
        fail(longer.filename().string() + " is there already. To replace it, save under that very name.");
        return false;
    }
    mPath = std::move(longer);
    return true;
}

bool FileDialog::take(const FileChoice& choice) {
    if (!choice.error.empty()) {
        fail(choice.error);
        return false;
    }
    const bool chosen = !choice.path.empty();
    // A cancelled dialog leaves the earlier path in place, so load still works on the earlier
    // choice. The path is set before SELECT is raised, so a listener can already call name or
    // load.
    if (chosen) mPath = choice.path;
    dispatchEvent(Event(chosen ? Event::SELECT : Event::CANCEL));
    return chosen;
}

void FileDialog::write(std::string_view bytes) {
    try {
        writeFileAtomically(mPath, bytes);
    } catch (const Error& error) {
        return fail(error.message());
    }
    // COMPLETE is raised outside the try block, so an error from a listener is not mistaken for a
    // failed write.
    dispatchEvent(Event(Event::COMPLETE));
}

void FileDialog::fail(const std::string& text) {
    if (hasEventListener(ErrorEvent::IO_ERROR))
        dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, text));
    else
        Runtime::current().host().showError(text);
}

} // namespace platform
