/*
 * Takes one dialog from browsing to a loaded file: a selection starts the load, and its success or
 * failure runs the matching handler.
 */
#include "zolt/utils/FilePicker.hpp"

#include "platform/core/Parking.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/events/ErrorEvent.hpp"

namespace zolt {

using platform::ErrorEvent;
using platform::Event;
using platform::ScopeExit;

void FilePicker::open(Object* owner, Ref<platform::FileDialog>& dialog, const platform::FileFilter& filter,
                      std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed) {
    if (dialog) return;
    dialog = make<platform::FileDialog>();
    // Holds a reference to the owner's field, not a copy, so that field must outlive the
    // listeners.
    const auto letGo = [&dialog] { platform::retire(dialog); };

    dialog->addEventListener(Event::CANCEL, owner, letGo);
    dialog->addEventListener(Event::SELECT, owner, [&file = *dialog] { file.load(); });
    dialog->addEventListener(Event::COMPLETE, owner, [letGo, onLoaded] {
        // Letting go waits until the handler ends, even by an exception, so onLoaded can still
        // read the file through the dialog.
        const ScopeExit done(letGo);
        onLoaded();
    });
    dialog->addEventListener(ErrorEvent::IO_ERROR, owner, [letGo, onFailed](const ErrorEvent& event) {
        const ScopeExit done(letGo);
        onFailed(event.text);
    });
    dialog->browse({filter});
}

} // namespace zolt
