#pragma once

#include "brax/Base.hpp"
#include "brax/IApplication.hpp"
#include "platform/display/MovieClip.hpp"

namespace platform {
class UncaughtErrorEvent;
}

namespace brax {

/// The first object of a program. Once it is on the stage and its timeline has reached the last frame, it
/// creates the application below its own children. It also logs every error that nothing else catches.
class Preloader : public platform::MovieClip, public IDisposable {
public:
    /// Disposes the application and removes every child.
    void dispose() override;
    virtual void reload();

protected:
    void setUp() override;

    /// The qualified name of the application's class: a display object and an `IApplication` that names
    /// itself in its `describe` function and is linked in (see `platform::Classes::add`).
    virtual std::string mainClass() const = 0;
    virtual void handleUncaughtError(const platform::UncaughtErrorEvent& event);
    /// When the application cannot be made, the program says so and ends.
    virtual void create();

    Ref<IApplication> mApp;

private:
    void onAddedToStage();
    void onEnterFrame();
};

} // namespace brax
