/*
 * Loads a movie into a Vmo made anew for each load, under a context built from the two modes or
 * supplied by the caller. The Vmo's loader info sends its events to the handlers of FileLoader,
 * and INIT also to stopRootClips. Both load and FileLoader's dispose go through unload, so an
 * earlier movie is stopped and released first.
 */
#include "brax/content/loaders/DisplayObjectLoader.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/display/MovieClip.hpp"

namespace brax {

void DisplayObjectLoader::describe(ClassBuilder<DisplayObjectLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::DisplayObjectLoader").extends<FileLoader>();
    type.property("appDomain", &DisplayObjectLoader::appDomain, &DisplayObjectLoader::setAppDomain,
                  {"optional"});
    type.property("securityDomain", &DisplayObjectLoader::securityDomain,
                  &DisplayObjectLoader::setSecurityDomain, {"optional"});
}

DisplayObjectLoader::DisplayObjectLoader(Source url, const ApplicationDomainMode* appDomain,
                                         const SecurityDomainMode* securityDomain,
                                         Ref<const platform::LoaderContext> customContext)
    : FileLoader(std::move(url)),
      mCustomContext(std::move(customContext)),
      mAppDomainMode(appDomain ? appDomain : sDefaultAppDomain),
      mSecurityDomainMode(securityDomain ? securityDomain : sDefaultSecurityDomain) {}

void DisplayObjectLoader::setAppDomain(const ApplicationDomainMode* mode) {
    Diagnostics::assertFatal(mode != nullptr, "Cannot set app domain to null");
    mAppDomainMode = mode;
}

void DisplayObjectLoader::setSecurityDomain(const SecurityDomainMode* mode) {
    Diagnostics::assertFatal(mode != nullptr, "Cannot set security domain to null");
    mSecurityDomainMode = mode;
}

// Called at each load, so a mode set while a movie is loaded takes effect at the next load. A
// custom context is used again for every load, whereas CHILD and ISOLATED get a new code domain
// each time.
platform::LoaderContext DisplayObjectLoader::context() const {
    if (mCustomContext) return *mCustomContext;
    using platform::CodeDomain;
    // With ISOLATED the parent is null and a new domain is made without one. With CHILD the parent
    // is the current domain and a new one is made under it. With CURRENT the parent itself is used
    // and nothing is made.
    const auto parent = mAppDomainMode == &ApplicationDomainMode::ISOLATED ? nullptr : CodeDomain::current();
    return {mAppDomainMode == &ApplicationDomainMode::CURRENT ? parent : make<CodeDomain>(parent),
            mSecurityDomainMode == &SecurityDomainMode::CURRENT};
}

void DisplayObjectLoader::load() {
    unload();
    FileLoader::load();
    mConnection = make<Vmo>();
    listenTo(mConnection->contentLoaderInfo());
    // Registered under this loader, like the listeners of listenTo, so detachFrom removes it
    // together with them.
    mConnection->contentLoaderInfo().addEventListener(platform::Event::INIT, this,
                                                      &DisplayObjectLoader::stopRootClips);
    mConnection->load(mUrl, context());
}

void DisplayObjectLoader::stopRootClips() const {
    // Walks a copy of the child list, so the loop holds even if stopping a clip changes the
    // children. Only direct children of the root are handled; clips nested deeper are not touched.
    for (const auto& child : std::vector(mConnection->content()->children())) {
        const auto clip = as<platform::MovieClip>(child);
        if (!clip) continue;
        // A clip with a frame labelled "stop" goes to that frame; another one halts where it is.
        if (DisplayUtils::checkLabelExists(*clip, "stop"))
            clip->stopAt("stop");
        else
            clip->stop();
    }
}

void DisplayObjectLoader::unload() {
    if (mConnection) {
        // Detached first, so that nothing the movie does while it is unloaded can call back into
        // this loader.
        detachFrom(mConnection->contentLoaderInfo());
        mConnection->unloadAndStop();
        platform::retire(mConnection);
    }
    FileLoader::unload();
}

void DisplayObjectLoader::dispose() {
    mCustomContext.reset();
    FileLoader::dispose();
}

Ref<Object> DisplayObjectLoader::clone() const {
    const auto copy = as<DisplayObjectLoader>(FileLoader::clone());
    // The custom context is shared with the copy, but the loaded Vmo is not passed on.
    copy->mCustomContext = mCustomContext;
    copy->mAppDomainMode = mAppDomainMode;
    copy->mSecurityDomainMode = mSecurityDomainMode;
    return copy;
}

} // namespace brax
