#pragma once

#include "brax/IGameComponent.hpp"
#include "brax/object/IDisposable.hpp"

namespace platform {
class Sprite;
class Stage;
} // namespace platform

namespace brax {

class Clock;
class ComponentUpdateList;

/// The base of the game object: it owns the root clock, and updates and draws its components on every frame.
///
/// Its `setUp` calls `initialize`, so a derived `setUp` can do work both before and after that.
class Game : public Object, public IUpdateable, public IDisposable {
public:
    /// `program` is the application object, which owns the game and is on the stage.
    explicit Game(platform::Sprite* program);

    /// Fails once the game is disposed.
    platform::Stage& stage() const;
    virtual double targetFps() const;
    virtual void setTargetFps(double fps);

    /// Stops all sound and the clock. The components are let go, not disposed.
    void dispose() override;
    void update(TimeSpan& dt) override;

    /// Stops the frames and the program's mouse and tab input. The paused time is never made up.
    virtual void pause();
    virtual void resume();

    virtual void addComponent(Ref<IGameComponent> component);
    virtual void removeComponent(const IGameComponent* component);
    virtual void dumpComponents() const;

protected:
    void setUp() override { initialize(); }
    /// Offers "pause" and "resume" to the host and starts the clock.
    virtual void initialize();

    Ref<Clock> mClock;
    platform::Sprite* mProg;

private:
    void setProgramInput(bool enabled);

    platform::Stage* mStage;
    Ref<ComponentUpdateList> mComponents;
};

} // namespace brax
