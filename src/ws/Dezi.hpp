#pragma once

#include "brax/actions/Action.hpp"
#include "ws/Base.hpp"

namespace platform {
class Sprite;
class Stage;
class Symbol;
} // namespace platform

namespace brax {
class XMLLoader;
}

namespace ws {

class DeziLoginCtrl;
class QTRVStatusConnector;

/// The gate before the engine's start-up: it reads the configuration, signs the player in unless the program
/// stands alone, and plays the splash.
class Dezi : public Object {
public:
    using Art = Ref<const platform::Symbol>;

    /// The splash is over.
    brax::Action<> onContinue;

    /// Returns at once. A configuration that cannot be read ends the program. The stage and the container
    /// must outlive the gate.
    void init(bool standAlone, const std::string& configUrl, platform::Stage& stage,
              platform::Sprite& container, Art signInArt, Art logoutArt, Art splashArt);

    /// Null until the configuration has loaded.
    const Ref<QTRVStatusConnector>& statusConnector() const { return mStatus; }
    /// Null unless it is shown.
    const Ref<DeziLoginCtrl>& loginCtrl() const { return mLoginCtrl; }

private:
    void onConfigLoaded();
    void giveUp(const Error& error) const;
    void showSignIn();
    void onAuthorized();
    void playSplash();

    bool mStandAlone = true;
    platform::Stage* mStage = nullptr;
    platform::Sprite* mContainer = nullptr;
    Art mSignInArt;
    Art mLogoutArt;
    Art mSplashArt;
    Ref<brax::XMLLoader> mConfigLoader;
    Ref<QTRVStatusConnector> mStatus;
    Ref<DeziLoginCtrl> mLoginCtrl;
};

} // namespace ws
