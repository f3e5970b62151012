/*
 * Holds the request, the state flags and the error that file loaders share, and passes transfer
 * events on to subscribers. A derived load calls listenTo on its transfer; its unload calls
 * detachFrom. Errors and dispose reach the derived unload through the virtual call, so it must
 * cope with a loader that has nothing loaded.
 */
#include "brax/content/loaders/FileLoader.hpp"

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

void FileLoader::describe(ClassBuilder<FileLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::FileLoader").extends<ManagedObject>();
    type.property("url", &FileLoader::url, &FileLoader::setUrl, {"optional"});
}

FileLoader::FileLoader(Source source) : mUrl(std::move(source.request)) {
    setExtraParams();
}

void FileLoader::setUrl(std::string url) {
    mUrl.url = std::move(url);
    setExtraParams();
}

// Moves the query out of the URL into the variables, then adds the shared parameters. With v=2
// shared, "a.bin?x=1" becomes the URL "a.bin" with the variables x=1 and v=2. An empty URL is left
// alone until setUrl gives a real one.
void FileLoader::setExtraParams() {
    if (!sExtraParams || mUrl.url.empty()) return;
    const auto pieces = platform::split(mUrl.url, "?");
    mUrl.url = pieces[0];
    mUrl.variables = pieces.size() > 1 ? platform::UrlVariables(pieces[1]) : platform::UrlVariables();
    for (const auto& [name, value] : *sExtraParams) mUrl.variables.set(name, value);
}

void FileLoader::listenTo(platform::Transfer& transfer) {
    transfer.addEventListener(platform::Event::OPEN, this, &FileLoader::stream_Open);
    transfer.addEventListener(platform::Event::COMPLETE, this, &FileLoader::stream_Complete);
    transfer.addEventListener(platform::ProgressEvent::PROGRESS, this, &FileLoader::stream_Progress);
    transfer.addEventListener(platform::ErrorEvent::IO_ERROR, this, &FileLoader::stream_Error);
    transfer.addEventListener(platform::ErrorEvent::SECURITY_ERROR, this, &FileLoader::stream_Error);
}

void FileLoader::detachFrom(platform::Transfer& transfer) const {
    transfer.close();
    transfer.removeEventListeners(this);
}

void FileLoader::stream_Error(const platform::ErrorEvent& event) {
    // Built before unload, which ends the transfer that the event came from.
    const auto error = make<Error>(event.text);
    try {
        unload();
    } catch (const Error&) {
        // The transfer's error is the one to report.
    }
    // An error taken by onAnyError is not stored, so lastError stays null for it.
    if (onAnyError.trigger(*this, *error)) return;
    mError = error;
    onError.trigger(*this, *error);
}

void FileLoader::stream_Progress(const platform::ProgressEvent& event) {
    mBytesLoaded = event.bytesLoaded;
    mBytesTotal = event.bytesTotal;
    // The share done, such as 0.25 for 50 of 200 bytes, or 0 while the total is not known.
    onProgress.trigger(*this, mBytesTotal > 0 ? mBytesLoaded / mBytesTotal : 0);
}

void FileLoader::stream_Open() {
    mIsOpen = true;
    onOpen.trigger(*this);
}

void FileLoader::stream_Complete() {
    // The flags change before the event, since subscribers read the data and DecodingLoader
    // refuses that until isLoaded. A subscriber may also call unload, so an override must check
    // isLoaded again after calling this.
    mIsLoaded = true;
    mIsLoading = false;
    onLoaded.trigger(*this);
}

std::string FileLoader::toString() const {
    return ManagedObject::toString() + " url:" + url();
}

Ref<Object> FileLoader::clone() const {
    const auto copy = as<FileLoader>(ManagedObject::clone());
    // Only the request is copied here; a derived class adds its own settings.
    copy->mUrl = mUrl;
    return copy;
}

void FileLoader::dispose() {
    // Comes first, so the transfer is ended before the request and the events are cleared.
    unload();
    mUrl = {};
    onLoaded.dispose();
    onProgress.dispose();
    onError.dispose();
    onOpen.dispose();
    mError.reset();
    ManagedObject::dispose();
}

} // namespace brax
