#pragma once

#include <map>

#include "brax/content/ILoadable.hpp"
#include "brax/object/ManagedObject.hpp"
#include "platform/data/Value.hpp"
#include "platform/io/Transfer.hpp"

namespace brax {

/// The base of all that fetches one file by URL and turns it into data. It keeps the state and turns the
/// events of a transfer into those of `ILoadable`; a derived class starts and stops the transfer.
class FileLoader : public ManagedObject, public ILoadable {
public:
    /// What to load: a URL or a whole request.
    struct Source {
        Source(const char* url = "") : request{url} {}
        Source(std::string url) : request{std::move(url)} {}
        Source(platform::UrlRequest request) : request(std::move(request)) {}

        platform::UrlRequest request;
    };

    static void describe(ClassBuilder<FileLoader>& type);

    /// While it has delegates, every loader's transfer error goes here and not to the loader.
    static inline Action<FileLoader&, Error> onAnyError;
    /// Query parameters for every loader that is made or given a URL while they are set.
    static inline std::optional<std::map<std::string, std::string>> sExtraParams;

    Action<FileLoader&> onOpen;

    const platform::UrlRequest& request() const { return mUrl; }
    const std::string& url() const { return mUrl.url; }
    void setUrl(std::string url);

    bool isLoaded() const override { return mIsLoaded; }
    bool isLoading() const override { return mIsLoading; }
    bool isOpen() const { return mIsOpen; }
    double bytesLoaded() const override { return mBytesLoaded; }
    double bytesTotal() const override { return mBytesTotal; }
    Ref<const Error> lastError() const override { return mError; }

    /// The decoded content.
    virtual Value data() = 0;

    /// An override calls this first, then starts its transfer. A new load forgets the last one's error.
    void load() override {
        mError.reset();
        mIsLoading = true;
    }
    /// An override ends its transfer and drops its data, then calls this.
    void unload() override { mIsLoaded = mIsLoading = mIsOpen = false; }

    std::string toString() const override;
    /// An idle loader with the same request.
    Ref<Object> clone() const override;
    void dispose() override;

protected:
    explicit FileLoader(Source source);

    /// Routes the events of a transfer to the four handlers.
    void listenTo(platform::Transfer& transfer);
    /// Ends a transfer, so that no event of it reaches this loader any more.
    void detachFrom(platform::Transfer& transfer) const;

    virtual void stream_Error(const platform::ErrorEvent& event);
    virtual void stream_Progress(const platform::ProgressEvent& event);
    virtual void stream_Open();
    virtual void stream_Complete();

    platform::UrlRequest mUrl;
    bool mIsOpen = false;

private:
    void setExtraParams();

    bool mIsLoading = false;
    bool mIsLoaded = false;
    double mBytesLoaded = 0;
    double mBytesTotal = 0;
    Ref<const Error> mError;
};

} // namespace brax
