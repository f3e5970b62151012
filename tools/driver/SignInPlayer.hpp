/*
 * Fills in and submits the login form with clicks and keys sent through the driver. form(),
 * field() and popup() go through control(), which waits for the sign-in and then looks it up on
 * the stage again, so no pointer to an old screen is kept. logIn returns right after its click and
 * waits for no answer; awaitButton waits until the button is enabled.
 */
#pragma once

#include "driver/GameDriver.hpp"
#include "platform/text/TextField.hpp"
#include "ws/Dezi.hpp"
#include "ws/ui/controls/DeziLoginCtrl.hpp"
#include "zolt/Main.hpp"

namespace tools {

/// Works the sign-in screen of the online edition.
class SignInPlayer {
public:
    explicit SignInPlayer(GameDriver& driver) : mDriver(driver) {}

    /// Null while the preloader still shows.
    zolt::Main* main() const {
        // Main must be a direct child of the stage's first child; nothing deeper is searched.
        for (const auto& child : mDriver.stage().getChildAt(0)->asSprite()->children())
            if (auto* found = dynamic_cast<zolt::Main*>(child.get())) return found;
        return nullptr;
    }

    ws::Dezi* dezi() const { return main() ? main()->dezi() : nullptr; }

    /// Waits until the screen is there; so do the parts.
    ws::DeziLoginCtrl& control() {
        mDriver.waitUntil("the sign-in", [this] { return dezi() && dezi()->loginCtrl(); });
        return *dezi()->loginCtrl();
    }

    platform::MovieClip& form(const std::string& part) { return control().root()->clip("login_mc." + part); }
    platform::MovieClip& popup() { return control().popup()->clip("content_mc"); }
    platform::TextField& field(const std::string& holder) {
        return form(holder).child<platform::TextField>("input_mc.input_txt");
    }

    void logIn(std::string_view name, std::string_view password) {
        fillIn("username_mc", name);
        fillIn("password_mc", password);
        mDriver.click(form("loginButton_mc"));
    }

    void awaitButton() {
        mDriver.waitUntil("the login button", [this] { return form("loginButton_mc").enabled(); });
    }

private:
    void fillIn(const std::string& holder, std::string_view text) {
        mDriver.click(field(holder));
        // Ctrl+A selects what the field holds, so that the typing replaces it instead of adding to
        // it.
        mDriver.host().tapKey('A', {.ctrlKey = true});
        mDriver.host().type(text);
    }

    GameDriver& mDriver;
};

} // namespace tools
