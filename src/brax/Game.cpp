/*
 * Runs the game from one clock. `initialize` makes that clock and enters the game in it, and each
 * `update` then passes the time step to the component list and has the list draw itself. `dispose`
 * gives up the clock and the list, and the other methods take the empty references as the sign
 * that the game has ended.
 */
#include "brax/Game.hpp"

#include "brax/ComponentUpdateList.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/sim/EnterFrameClock.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/core/Parking.hpp"
#include "platform/runtime/Runtime.hpp"

namespace brax {

using platform::Runtime;

namespace {
constexpr int LONGEST_FRAME_MS = 1000;
}

Game::Game(platform::Sprite* program)
    : mProg(program), mStage(program->stage()), mComponents(make<ComponentUpdateList>()) {}

void Game::initialize() {
    Runtime::current().bridge().addCallback("pause", this, &Game::pause);
    Runtime::current().bridge().addCallback("resume", this, &Game::resume);
    mClock = make<EnterFrameClock>(&stage(), LONGEST_FRAME_MS, true);
    mClock->addObject(this);
    mClock->start();
}

platform::Stage& Game::stage() const {
    Diagnostics::assertFatal(mStage != nullptr, "The game has no stage.");
    return *mStage;
}

double Game::targetFps() const {
    return stage().frameRate();
}

void Game::setTargetFps(double fps) {
    stage().setFrameRate(fps);
}

// A second call ends at the first line, because the clock is gone by then. The mixer is only
// reached while the runtime still exists, so the game may also be disposed after it.
void Game::dispose() {
    if (!mClock) return;
    if (Runtime::exists()) Runtime::current().mixer().stopAll();
    mClock->stop();
    mClock->dispose();
    platform::retire(mClock);
    platform::retire(mComponents);
    mStage = nullptr;
    mProg = nullptr;
}

void Game::update(TimeSpan& dt) {
    if (!mComponents) return Clock::needNoUpdate();
    mComponents->update(dt);
    // A component may have disposed the game.
    if (mComponents) mComponents->draw();
}

// The check of the clock also guards `mProg`, which `dispose` sets to null and `setProgramInput`
// uses unchecked.
void Game::pause() {
    if (!mClock) return;
    mClock->stop();
    setProgramInput(false);
}

void Game::resume() {
    if (!mClock) return;
    mClock->start();
    setProgramInput(true);
}

void Game::setProgramInput(bool enabled) {
    mProg->setMouseInput(enabled);
    mProg->tabEnabled = mProg->tabChildren = enabled;
}

void Game::addComponent(Ref<IGameComponent> component) {
    if (mComponents) mComponents->add(component);
}

void Game::removeComponent(const IGameComponent* component) {
    if (mComponents) mComponents->remove(component);
}

// A member that is not an `Object` has no `toString`, so a fixed text stands for it.
void Game::dumpComponents() const {
    Logger::debug("Installed components:");
    if (!mComponents) return;
    for (const auto& member : mComponents->iterator()) {
        const auto* object = member.as<Object>();
        Logger::debug(object ? object->toString() : "[object IGameComponent]");
    }
}

} // namespace brax
