/*
 * Walks the display tree once, from the stage down, and keeps a flat list that the queries read.
 * The pointers in it own nothing, so they are good only while the objects live.
 */
#include "monkey/Sight.hpp"

#include "platform/art/Symbol.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/input/MouseEvent.hpp"

namespace tools {

using platform::MouseEvent;

Sight::Sight(const GameDriver& driver) {
    collect(driver.stage());
}

void Sight::collect(const platform::Sprite& sprite) {
    for (const auto& child : sprite.children()) {
        auto* object = dynamic_cast<platform::InteractiveObject*>(child.get());
        // Leaving here also skips the children, so nothing inside a hidden sprite is listed.
        if (!object || !object->visible()) continue;
        // A parent goes in before its children, which lets a backward walk meet the frontmost
        // object first.
        mObjects.push_back(object);
        if (const platform::Sprite* inner = object->asSprite()) collect(*inner);
    }
}

bool Sight::showsConsole() const {
    return std::ranges::any_of(mObjects, [](const auto* object) { return symbolOf(*object) == "Console"; });
}

std::string_view Sight::symbolOf(const platform::DisplayObject& object) {
    const auto* clip = dynamic_cast<const platform::MovieClip*>(&object);
    return clip && clip->symbol() ? std::string_view(clip->symbol()->name()) : std::string_view();
}

bool Sight::answersPresses(const platform::InteractiveObject& object) {
    return object.tabEnabled || object.hasEventListener(MouseEvent::CLICK) ||
           object.hasEventListener(MouseEvent::MOUSE_DOWN) || object.hasEventListener(MouseEvent::ROLL_OVER);
}

} // namespace tools
