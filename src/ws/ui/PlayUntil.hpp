#pragma once

#include "platform/display/MovieClip.hpp"
#include "ws/Base.hpp"

namespace ws {

/// Plays a plain clip from one label, stops it at the frame that carries another, and then calls `then`.
/// It replaces an earlier watch of the same owner on that clip, and ends with the owner.
void playUntil(platform::MovieClip& clip, std::string_view from, std::string until, Object* owner,
               std::function<void()> then = {});

} // namespace ws
