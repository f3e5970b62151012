/*
 * Declares the controller behind the sign-in art, whose methods are split over two source files:
 * one for the buttons, popup and connector, one for the text fields. Before init() only the player
 * type is set; init() stores the clips that the private accessors search and makes the connector.
 * onAuthorized reports success, and dispose() detaches the listeners from the fields and buttons.
 */
#pragma once

#include "brax/actions/Action.hpp"
#include "platform/display/MovieClip.hpp"
#include "ws/Base.hpp"

namespace platform {
class TextField;
}

namespace ws {

class QTRVAuthConnector;
class QTRVStatusConnector;

/// Drives the sign-in art: the login form, and the popup for a player whom the platform knows already.
class DeziLoginCtrl : public Object, public brax::IDisposable {
public:
    // Serves as the prompt in the name field and as the fallback in shownNameOf();
    // onFieldFocused() recognises a prompt by comparing the text with it.
    static constexpr const char* USER_DEFAULT = "email or username";
    static constexpr const char* PASS_DEFAULT = "password";
    static constexpr const char* ROLE_PLAYER = "player";
    static constexpr const char* ROLE_EDUCATOR = "educator";
    static constexpr std::string_view PLAYER_MOBILE = "mobile";
    static constexpr std::string_view PLAYER_ANDROID = "android";
    static constexpr std::string_view PLAYER_IOS = "ios";

    DeziLoginCtrl();

    /// The player is signed in, and the art has closed.
    brax::Action<> onAuthorized;

    /// The caller puts `root` on the stage.
    void init(Ref<platform::MovieClip> root, Ref<platform::MovieClip> popup, Ref<QTRVStatusConnector> status);
    const Ref<platform::MovieClip>& root() const { return mRoot; }
    const Ref<platform::MovieClip>& popup() const { return mPopup; }

    void dispose() override;

private:
    using MovieClip = platform::MovieClip;

    // Looks the clip up by name on each call, so mRoot must be set first.
    MovieClip& form() const { return mRoot->clip("login_mc"); }
    MovieClip& nameHolder() const { return form().clip("username_mc"); }
    MovieClip& passwordHolder() const { return form().clip("password_mc"); }
    MovieClip& notice() const { return form().clip("incorrect_mc"); }
    MovieClip& loginButton() const { return form().clip("loginButton_mc"); }
    // The dotted path goes through content_mc of the popup, so this needs mPopup and not the root.
    MovieClip& continueButton() const { return mPopup->clip("content_mc.authorize_mc"); }
    MovieClip& logoutButton() const { return mPopup->clip("content_mc.logout_mc"); }
    static platform::TextField& fieldOf(const MovieClip& holder);

    void wireButton(MovieClip& button, int tabIndex, void (DeziLoginCtrl::*onClick)());
    void open();
    void showPopup();
    void closePopup();
    void onLoginClick();
    void onLoginAnswered();
    void onContinueClick();
    void onLogoutClick();
    void onAuthError();
    void completeSignIn();

    // DeziLoginCtrlFields.cpp
    void wireField(MovieClip& holder, int tabIndex);
    // Runs from completeSignIn() and again from dispose(), so it has to tolerate fields that are
    // already unwired.
    void unwireFields();
    void resetFields();
    void onFieldFocused(MovieClip& holder);
    void onFieldLeft(MovieClip& holder, const platform::InteractiveObject* next);

    // A view is enough, since playerTypeOn() returns only the constants above, which live as long
    // as the program.
    std::string_view mPlayerType;
    Ref<MovieClip> mRoot;
    Ref<MovieClip> mPopup;
    Ref<QTRVAuthConnector> mAuth;
    /// The holder of the field that has the focus.
    MovieClip* mCurrentField = nullptr;
};

} // namespace ws
