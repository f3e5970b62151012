/*
 * Runs the start-up gate as a chain of callbacks. init starts the loading of the configuration and
 * returns; onConfigLoaded parses it and makes the status connector. From there the way leads
 * straight to the splash, or first through a connection attempt and the sign-in form. The end of
 * the splash triggers onContinue, while a failed load or parse ends in giveUp.
 */
#include "ws/Dezi.hpp"

#include <fmt/format.h>

#include "brax/content/loaders/XMLLoader.hpp"
#include "platform/art/Symbol.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/Xml.hpp"
#include "platform/runtime/Runtime.hpp"
#include "ws/QTRVStatusConnector.hpp"
#include "ws/ui/PlayUntil.hpp"
#include "ws/ui/controls/DeziLoginCtrl.hpp"

namespace ws {

void Dezi::init(bool standAlone, const std::string& configUrl, platform::Stage& stage,
                platform::Sprite& container, Art signInArt, Art logoutArt, Art splashArt) {
    mStandAlone = standAlone;
    mStage = &stage;
    mContainer = &container;
    mSignInArt = std::move(signInArt);
    mLogoutArt = std::move(logoutArt);
    mSplashArt = std::move(splashArt);

    mConfigLoader = make<brax::XMLLoader>(configUrl);
    // Both delegates are in place before the load starts, so an outcome that comes at once is not
    // missed.
    mConfigLoader->onLoaded.addDelegate(this, &Dezi::onConfigLoaded);
    mConfigLoader->onError.addDelegate(this, [this](brax::ILoadable&, const Error& error) { giveUp(error); });
    mConfigLoader->load();
}

void Dezi::onConfigLoaded() {
    QTRVConfig config;
    try {
        config = QTRVConfig::fromXML(mConfigLoader->data().to<platform::Xml>());
    } catch (const Error& error) {
        return giveUp(error);
    }
    // giveUp still reads the loader's URL, so the loader is let go only after the parsing has
    // succeeded. This runs inside the loader's own onLoaded.
    mConfigLoader->dispose();
    platform::retire(mConfigLoader);

    mStatus = make<QTRVStatusConnector>(config, mStage);
    if (mStandAlone || !config.enabled) return playSplash();
    // After a failure the sign-in opens all the same: a login connects again.
    mStatus->onConnected.addDelegate(this, &Dezi::showSignIn);
    mStatus->onError.addDelegate(this, &Dezi::showSignIn);
    mStatus->initialize();
}

void Dezi::giveUp(const Error& error) const {
    // Without the game's id, progress would go to the wrong slot.
    platform::Runtime::current().fail(
        fmt::format("Cannot start from {}: {}", mConfigLoader->url(), error.what()));
}

void Dezi::showSignIn() {
    // Either outcome leads here once. A login may call initialize again later, and delegates left
    // in place would then put up a second form.
    mStatus->onConnected.removeDelegate(this);
    mStatus->onError.removeDelegate(this);

    mLoginCtrl = make<DeziLoginCtrl>();
    mLoginCtrl->init(mSignInArt->instantiate(), mLogoutArt->instantiate(), mStatus);
    mLoginCtrl->onAuthorized.addDelegate(this, &Dezi::onAuthorized);
    mContainer->addChild(mLoginCtrl->root());
}

void Dezi::onAuthorized() {
    mLoginCtrl->root()->removeFromParent();
    mLoginCtrl->dispose();
    platform::retire(mLoginCtrl);
    playSplash();
}

void Dezi::playSplash() {
    const auto splash = mSplashArt->instantiate();
    mContainer->addChild(splash);
    playUntil(*splash, "toOn", "on", this, [this, &clip = *splash] {
        // The clip leaves the container first, so listeners of onContinue do not find it there.
        clip.removeFromParent();
        onContinue.trigger();
    });
}

} // namespace ws
