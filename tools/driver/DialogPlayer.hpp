#pragma once

#include "driver/GameDriver.hpp"
#include "zolt/ui/controls/RoomDialog.hpp"

namespace tools {

/// The base of those that work a dialog over the room by pointer events alone.
template <class Dialog>
class DialogPlayer {
public:
    /// Waits until such a dialog has opened.
    explicit DialogPlayer(GameDriver& driver) : mDriver(driver) {
        driver.waitUntil(platform::localClassName(typeid(Dialog)) + " to open", [&] {
            mDialog = platform::refTo(findIn<Dialog>(driver.stage()));
            return mDialog && mDialog->currentLabel() != "toOn";
        });
    }

    /// Whether such a dialog is on the stage.
    static bool isShowing(const GameDriver& driver) { return findIn<Dialog>(driver.stage()) != nullptr; }

    Dialog& dialog() const { return *mDialog; }

    /// Clicks the button at a path of the dialog's art.
    void click(std::string_view path) { mDriver.click(mDialog->clip(path)); }
    void cancel() { click("footer_mc.cancelBtn_mc"); }

    void openHelp() {
        click("content_mc.helpBtn_mc");
        mDriver.waitUntil("the info panel to open",
                          [this] { return mDialog->infoPanel().currentLabel() == "on"; });
    }

    void awaitClosed() {
        mDriver.waitUntil("the dialog to close", [this] { return !mDialog->parent(); });
    }

protected:
    /// The first `T` below a sprite, or null.
    template <class T>
    static T* findIn(const platform::Sprite& sprite) {
        for (const auto& child : sprite.children()) {
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
            const auto* inner = dynamic_cast<const platform::Sprite*>(child.get());
            if (T* found = inner ? findIn<T>(*inner) : nullptr) return found;
        }
        return nullptr;
    }

    GameDriver& mDriver;

private:
    Ref<Dialog> mDialog;
};

} // namespace tools
