#pragma once

#include "platform/art/LoaderContext.hpp"
#include "platform/art/LoaderInfo.hpp"

namespace platform {

/// Loads one art library or sound bank into a code domain, and shows the movie's root as its only child.
class MovieLoader : public Sprite {
public:
    MovieLoader();

    /// Raises the events of the load.
    LoaderInfo& contentLoaderInfo() const { return *mInfo; }
    /// The movie's root; null until it has loaded.
    Sprite* content() const { return mInfo->codeDomain() ? mInfo->mRoot.get() : nullptr; }

    virtual void load(const UrlRequest& request, const LoaderContext& context = {});
    /// Ends the transfer.
    virtual void close() { mInfo->close(); }
    /// Lets go of the movie. Instances of its symbols live on.
    virtual void unload() { release(); }
    /// Also stops the timelines on its root, and its sounds.
    virtual void unloadAndStop();

private:
    void initialiseMovie();
    void release();

    Ref<LoaderInfo> mInfo = make<LoaderInfo>();
    LoaderContext mContext;
};

} // namespace platform
