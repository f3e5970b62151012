/*
 * Puts a loaded movie in place and takes it away again. `load` first releases the previous movie
 * and stores the context, which `initialiseMovie` needs on completion to choose the domain, define
 * the names and show the root. `release` undoes all of that and also serves the unload methods.
 */
#include "platform/art/MovieLoader.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

namespace {

void stopTimelines(DisplayObject& object) {
    if (auto* clip = dynamic_cast<MovieClip*>(&object)) clip->stop();
    if (const Sprite* sprite = object.asSprite())
        for (const auto& child : sprite->children()) stopTimelines(*child);
}

} // namespace

MovieLoader::MovieLoader() {
    // As the first listener, it runs before anyone else hears of the completion.
    mInfo->addEventListener(Event::COMPLETE, this, &MovieLoader::initialiseMovie);
}

void MovieLoader::load(const UrlRequest& request, const LoaderContext& context) {
    release();
    mContext = context;
    mInfo->load(request);
}

void MovieLoader::unloadAndStop() {
    if (Sprite* root = content()) {
        // Timelines and sounds are stopped before `release`, after which `content` is null and the
        // root can no longer be reached.
        stopTimelines(*root);
        if (Runtime::exists())
            for (const auto& channel : Runtime::current().mixer().playing())
                if (channel->name().starts_with(mInfo->soundPrefix())) channel->stop();
    }
    release();
}

void MovieLoader::initialiseMovie() {
    mInfo->mCodeDomain = mContext.codeDomain ? mContext.codeDomain : make<CodeDomain>(CodeDomain::current());
    for (const auto& definition : mInfo->mDefinitions) mInfo->mCodeDomain->define(definition);
    addChild(mInfo->mRoot);
    mInfo->dispatchEvent(Event(Event::INIT));
}

void MovieLoader::release() {
    mInfo->close();
    // Must come before the resets below, since `content` needs both the domain and the root.
    if (Sprite* root = content()) root->removeFromParent();
    mInfo->mRoot.reset();
    // Domains hold definitions weakly, so this drops the loader's hold on the names even in a
    // domain that outlives the movie.
    mInfo->mDefinitions.clear();
    mInfo->mCodeDomain.reset();
}

} // namespace platform
