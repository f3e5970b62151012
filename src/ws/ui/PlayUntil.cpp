/*
 * Waits for the label with a frame listener that removes itself at the match.
 */
#include "ws/ui/PlayUntil.hpp"

namespace ws {

using platform::Event;

void playUntil(platform::MovieClip& clip, std::string_view from, std::string until, Object* owner,
               std::function<void()> then) {
    // Only the event and the owner are named, so the owner's other frame listeners on this clip go
    // too.
    clip.removeEventListener(Event::ENTER_FRAME, owner);
    clip.addEventListener(Event::ENTER_FRAME, owner, [&clip, until, owner, then] {
        if (clip.currentFrameLabel() != until) return;
        clip.removeEventListener(Event::ENTER_FRAME, owner);
        clip.stop();
        if (then) then();
    });
    clip.playFrom(from);
}

} // namespace ws
