#pragma once

#include "brax/IDrawableGameComponent.hpp"
#include "brax/display/SpriteRenderer.hpp"
#include "brax/ui/screen/Screen.hpp"
#include "brax/ui/screen/ScreenUpdateList.hpp"

namespace brax {

/// The stack of screens, which it owns: it updates them front to back and draws them back to front.
///
/// A reference screen that it does not hold stands for the front.
class ScreenManager final : public Object, public IDrawableGameComponent, public IDisposable {
public:
    explicit ScreenManager(Game* game) : mGame(game) {}
    ~ScreenManager() override;

    /// The container in which all screens appear.
    const Ref<DynamicSprite>& display() const { return mRenderer.display(); }
    const UpdateList& screens() const { return mScreens; }
    Game* game() const { return mGame; }
    bool enabled() const override { return mEnabled; }
    void setEnabled(bool enabled) override { mEnabled = enabled; }

    /// In front of all others.
    void addScreen(const Ref<Screen>& screen);
    void addInFrontOf(const Ref<Screen>& screen, const Screen& ref);
    void addBehind(const Ref<Screen>& screen, const Screen& ref);
    void addToBack(const Ref<Screen>& screen);

    void moveToFront(Screen& screen) { mScreens.add(takeOut(screen)); }
    void moveInFrontOf(Screen& screen, const Screen& ref) { mScreens.insertAfter(&ref, takeOut(screen)); }
    void moveBehind(Screen& screen, const Screen& ref) { mScreens.insertBefore(&ref, takeOut(screen)); }
    void moveToBack(Screen& screen) { mScreens.addFront(takeOut(screen)); }

    /// Unloads the screen's content; it is not disposed.
    void removeScreen(Screen& screen);

    void update(TimeSpan& dt) override { mScreens.update(dt); }
    void draw() override;
    /// One line a screen, from the back.
    std::string dump() const;
    void dispose() override;

private:
    Screen& screenAt(std::size_t index) const;
    Ref<Screen> takeOut(Screen& screen);
    void welcome(Screen& screen);

    SpriteRenderer mRenderer;
    Game* mGame;
    ScreenUpdateList mScreens;
    bool mEnabled = true;
};

} // namespace brax
