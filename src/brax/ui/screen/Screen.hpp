#pragma once

#include "brax/actions/Action.hpp"
#include "brax/object/ManagedObject.hpp"
#include "brax/sim/IUpdateable.hpp"
#include "brax/ui/screen/ScreenState.hpp"

namespace brax {

class Game;
class ScreenManager;
class SpriteRenderer;

/// A view that fills the stage. It is no display object: it owns its content, updates it and hands it to the
/// renderer. To change screens, add the next one to the manager and then call `exit`.
///
/// Every override of a hook calls its base first.
class Screen : public ManagedObject, public IUpdateable {
public:
    Action<Screen*> onExiting{"Screen.onExiting"};
    Action<Screen*> onFinishExiting;

    /// Null while no manager holds it.
    ScreenManager* screenManager() const { return mScreenManager; }
    /// Fails while no manager holds it.
    Game* game() const;

    ScreenState screenState() const { return mScreenState; }
    bool isExiting() const { return mIsExiting; }
    bool isFocused() const { return mIsFocused; }
    bool isOccluded() const { return mIsOccluded; }
    /// Whether it keeps the focus from the screens behind it.
    bool captureFocus() const { return mCaptureFocus; }
    void setCaptureFocus(bool capture) { mCaptureFocus = capture; }
    /// Whether it hides the screens behind it. They are still updated.
    bool isOccluding() const { return mOccludes; }
    void setIsOccluding(bool occluding) { mOccludes = occluding; }

    /// Called as it is added to a manager.
    virtual void loadContent() {}
    /// Called as it is removed.
    virtual void unloadContent() {}
    void update(TimeSpan& dt) override;
    virtual void render(SpriteRenderer& /*renderer*/) {}

    /// Asks to leave; the next update carries it out.
    virtual void exit();
    void dispose() override;

protected:
    Screen() = default;

    virtual void startShowing() { mScreenState = ScreenState::TRANSITION_ON; }
    virtual void finishShowing() { mScreenState = ScreenState::ACTIVE; }
    virtual void startHiding() { mScreenState = ScreenState::TRANSITION_OFF; }
    virtual void finishHiding() { mScreenState = ScreenState::HIDDEN; }
    virtual void finishExiting();
    virtual void gainFocus() { mWasFocused = true; }
    virtual void loseFocus() { mWasFocused = false; }
    /// Whether the running transition is over.
    virtual bool updateTransition(TimeSpan& /*dt*/) { return true; }

    ScreenState mScreenState = ScreenState::INIT;
    bool mWasFocused = false;

private:
    friend class ScreenManager;
    friend class ScreenUpdateList;

    void setIsFocused(bool focused);

    ScreenManager* mScreenManager = nullptr;
    bool mCaptureFocus = true;
    bool mOccludes = true;
    bool mIsExiting = false;
    bool mIsOccluded = false;
    bool mIsFocused = false;
};

} // namespace brax
