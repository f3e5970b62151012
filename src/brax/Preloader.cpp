/*
 * Starts an application in steps: the clip stands still until it is added to the stage, then plays
 * while a listener on the stage watches for its last frame, and there `create` makes the
 * application by its class name. `reload` runs the last step again after a `dispose`.
 */
#include "brax/Preloader.hpp"

#include <fmt/format.h>

#include "brax/diagnostics/Logger.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/Classes.hpp"
#include "platform/data/Value.hpp"
#include "platform/runtime/Runtime.hpp"

namespace brax {

using platform::Event;
using platform::Runtime;
using platform::UncaughtErrorEvent;

void Preloader::setUp() {
    MovieClip::setUp();
    if (Runtime::exists())
        Runtime::current().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                            &Preloader::handleUncaughtError);
    stop();
    addEventListener(Event::ADDED_TO_STAGE, this, &Preloader::onAddedToStage);
}

void Preloader::handleUncaughtError(const UncaughtErrorEvent& event) {
    Logger::fatal(event.error);
}

void Preloader::onAddedToStage() {
    play();
    removeEventListener(Event::ADDED_TO_STAGE, this, &Preloader::onAddedToStage);
    stage()->addEventListener(Event::ENTER_FRAME, this, &Preloader::onEnterFrame);
}

void Preloader::onEnterFrame() {
    if (currentFrame() != totalFrames()) return;
    stop();
    // The runtime's stage is used because the clip itself may have left the stage by now.
    Runtime::current().stage().removeEventListener(Event::ENTER_FRAME, this, &Preloader::onEnterFrame);
    create();
}

// One new object serves twice: `mApp` holds it as the application, and the display list holds it
// as a child. A class that lacks either side fails in the conversion and is reported like a
// missing one.
void Preloader::create() {
    try {
        const ClassRef type = platform::Classes::find(mainClass());
        if (!type) throw Error("The program has no such class");
        const Value app = type.newInstance();
        mApp = app.to<Ref<IApplication>>();
        addChildAt(app.to<Ref<DisplayObject>>(), 0);
    } catch (const std::exception& error) {
        Runtime::current().fail(fmt::format("Cannot start {}: {}", mainClass(), error.what()));
        throw;
    }
}

void Preloader::dispose() {
    if (mApp) mApp->dispose();
    platform::retire(mApp);
    DisplayUtils::removeAllChildren(*this);
}

void Preloader::reload() {
    dispose();
    create();
}

} // namespace brax
