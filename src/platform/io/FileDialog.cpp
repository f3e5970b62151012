#include "platform/io/FileDialog.hpp"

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

void FileDialog::save(std::string bytes, std::string defaultName) {
    Runtime::current().host().chooseFile(
        {.isSave = true, .defaultName = std::move(defaultName)},
        [self = refTo(this), bytes = std::move(bytes)](const FileChoice& choice) {
            if (self->take(choice)) self->write(bytes);
        });
}

bool FileDialog::take(const FileChoice& choice) {
    if (!choice.error.empty()) {
        fail(choice.error);
        return false;
    }
    const bool chosen = !choice.path.empty();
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
    dispatchEvent(Event(Event::COMPLETE));
}

void FileDialog::fail(const std::string& text) {
    if (hasEventListener(ErrorEvent::IO_ERROR))
        dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, text));
    else
        Runtime::current().host().showError(text);
}

} // namespace platform
