/*
 * Wires the sign-in form and the popup for a known user to one auth connector, and turns the
 * connector's answers into button looks and clip animations. init() attaches listeners and
 * delegates, opens the root clip, and shows the popup in place of the form if a named user is
 * already connected. From the form, a click leads through login() to a refusal notice or to
 * completeSignIn(); from the popup, Continue goes there directly and Logout brings the form back.
 * completeSignIn() cuts the listeners, plays the art out, and only then triggers onAuthorized.
 */
#include "ws/ui/controls/DeziLoginCtrl.hpp"

#include "platform/input/MouseEvent.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"
#include "ws/QTRVAuthConnector.hpp"
#include "ws/ui/PlayUntil.hpp"

namespace ws {

using platform::MovieClip;
using platform::TextField;

namespace {

enum class ButtonLook { READY, DISABLED, CONNECTING };

// CONNECTING differs from DISABLED only in the indicator; a button without a connecting_mc child
// shows the two alike.
void show(MovieClip& button, ButtonLook look) {
    button.setEnabled(look == ButtonLook::READY);
    button.stopAt(look == ButtonLook::READY ? "up" : "disabled");
    if (auto* indicator = button.findChild<MovieClip>("connecting_mc"))
        indicator->stopAt(look == ButtonLook::CONNECTING ? "on" : "off");
}

// A panel that is playing out from "toOff" does not count, so closePopup() does not start the
// closing animation again.
bool isShown(const MovieClip& panel) {
    return panel.currentLabel() == "toOn" || panel.currentLabel() == "on";
}

// A substring decides: "Linux 5.4" gives PLAYER_ANDROID, while a name with neither word, such as
// "Windows 10", gives PLAYER_MOBILE.
std::string_view playerTypeOn(const std::string& os) {
    if (os.find("Linux") != os.npos) return DeziLoginCtrl::PLAYER_ANDROID;
    return os.find("iPhone") != os.npos ? DeziLoginCtrl::PLAYER_IOS : DeziLoginCtrl::PLAYER_MOBILE;
}

/// A player goes by name, an educator by mail address.
std::string shownNameOf(const Value& user) {
    const bool isEducator = std::ranges::any_of(user.get("roles").members(), [](const Value::Member& role) {
        return role.second == Value(DeziLoginCtrl::ROLE_EDUCATOR);
    });
    if (!isEducator && user.get("name").toBoolean()) return user.get("name").toString();
    return user.get("mail").toBoolean() ? user.get("mail").toString() : DeziLoginCtrl::USER_DEFAULT;
}

} // namespace

DeziLoginCtrl::DeziLoginCtrl() : mPlayerType(playerTypeOn(platform::Runtime::current().info().os)) {}

void DeziLoginCtrl::init(Ref<MovieClip> root, Ref<MovieClip> popup, Ref<QTRVStatusConnector> status) {
    mRoot = std::move(root);
    mPopup = std::move(popup);

    wireField(nameHolder(), 0);
    wireField(passwordHolder(), 1);
    resetFields();
    wireButton(loginButton(), 2, &DeziLoginCtrl::onLoginClick);
    wireButton(continueButton(), 3, &DeziLoginCtrl::onContinueClick);
    wireButton(logoutButton(), 4, &DeziLoginCtrl::onLogoutClick);
    notice().stopAt("off");
    notice().clip("switch_mc").stopAt("incorrect");

    mAuth = make<QTRVAuthConnector>(std::move(status));
    mAuth->onError.addDelegate(this, &DeziLoginCtrl::onAuthError);
    mAuth->onLoggedIn.addDelegate(this, &DeziLoginCtrl::onLoginAnswered);
    mAuth->onAuthorized.addDelegate(this, &DeziLoginCtrl::completeSignIn);
    mAuth->onLoggedOut.addDelegate(this, [this] { show(loginButton(), ButtonLook::READY); });

    open();
    if (mAuth->isConnected() && !mAuth->user().isNull() && !mAuth->isAnonymous()) showPopup();
}

void DeziLoginCtrl::wireButton(MovieClip& button, int tabIndex, void (DeziLoginCtrl::*onClick)()) {
    button.buttonMode = true;
    button.tabEnabled = true;
    button.tabIndex = tabIndex;
    // The listener stays attached while the button is disabled; the check at click time is what
    // drops the click.
    button.addEventListener(platform::MouseEvent::CLICK, this, [this, &button, onClick] {
        if (button.enabled()) (this->*onClick)();
    });
    show(button, ButtonLook::READY);
}

void DeziLoginCtrl::open() {
    playUntil(*mRoot, "toOn", "on", this);
    // Added after playUntil(), which clears this owner's frame listeners on the root and would
    // take this one too.
    mRoot->addEventListener(platform::Event::ENTER_FRAME, this, [this] {
        if (mRoot->currentFrameLabel() == "loginOn") playUntil(form(), "toOn", "on", this);
    });
}

void DeziLoginCtrl::showPopup() {
    show(loginButton(), ButtonLook::DISABLED);
    form().setVisible(false);
    mPopup->child<TextField>("content_mc.user_txt").setText(shownNameOf(mAuth->user()));
    mRoot->addChild(mPopup);
    playUntil(*mPopup, "toOn", "on", this);
}

void DeziLoginCtrl::closePopup() {
    // completeSignIn() calls this on the form path too, where the popup may never have been added
    // and then has no parent.
    if (!mPopup->parent() || !isShown(*mPopup)) return;
    continueButton().removeEventListeners(this);
    logoutButton().removeEventListeners(this);
    playUntil(*mPopup, "toOff", "off", this, [this] { mPopup->removeFromParent(); });
}

void DeziLoginCtrl::onLoginClick() {
    if (isShown(notice())) playUntil(notice(), "toOff", "off", this);
    const std::string& name = fieldOf(nameHolder()).text();
    const std::string& password = fieldOf(passwordHolder()).text();
    if (name.empty() || password.empty()) return;
    show(loginButton(), ButtonLook::CONNECTING);
    mAuth->login(name, password);
}

void DeziLoginCtrl::onLoginAnswered() {
    // A success needs nothing here, as onAuthorized leads it to completeSignIn(); what remains is
    // a refusal.
    if (mAuth->isLoggedIn) return;
    playUntil(notice(), "toOn", "on", this, [this] { show(loginButton(), ButtonLook::READY); });
}

void DeziLoginCtrl::onContinueClick() {
    show(continueButton(), ButtonLook::CONNECTING);
    completeSignIn();
}

void DeziLoginCtrl::onLogoutClick() {
    show(logoutButton(), ButtonLook::DISABLED);
    closePopup();
    form().setVisible(true);
    resetFields();
    // The login button, disabled since showPopup(), turns ready when onLoggedOut or onError
    // answers this call.
    mAuth->logout();
}

void DeziLoginCtrl::onAuthError() {
    show(loginButton(), ButtonLook::READY);
    show(continueButton(), ButtonLook::READY);
}

void DeziLoginCtrl::completeSignIn() {
    // A change of focus would stop the root on its way out, and the game would never start.
    unwireFields();
    loginButton().removeEventListeners(this);
    closePopup();
    // This also replaces the frame listener from open(), so the form is not played in again on the
    // way out.
    playUntil(*mRoot, "toOff", "off", this, [this] { onAuthorized.trigger(); });
}

void DeziLoginCtrl::dispose() {
    unwireFields();
    for (MovieClip* button : {&loginButton(), &continueButton(), &logoutButton()})
        button->removeEventListeners(this);
    mAuth->onError.removeDelegate(this);
}

} // namespace ws
