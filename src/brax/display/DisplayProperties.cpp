#include "brax/display/DisplayProperties.hpp"

#include "platform/data/Value.hpp"
#include "platform/display/MovieClip.hpp"

namespace brax {

using platform::DisplayObject;
using platform::InteractiveObject;
using platform::MovieClip;
using platform::Sprite;

namespace {

template <class Target, class Type>
bool assign(Object& object, void (Target::*setter)(Type), const Value& value) {
    auto* target = dynamic_cast<Target*>(&object);
    if (target) (target->*setter)(value.to<Type>());
    return target != nullptr;
}

template <class Target>
bool assign(Object& object, bool Target::*flag, const Value& value) {
    auto* target = dynamic_cast<Target*>(&object);
    if (target) target->*flag = value.toBoolean();
    return target != nullptr;
}

template <auto Member>
bool set(Object& object, const Value& value) {
    return assign(object, Member, value);
}

constexpr std::pair<std::string_view, bool (*)(Object&, const Value&)> SETTERS[] = {
    {"x", set<&DisplayObject::setX>},
    {"y", set<&DisplayObject::setY>},
    {"scaleX", set<&DisplayObject::setScaleX>},
    {"scaleY", set<&DisplayObject::setScaleY>},
    {"rotation", set<&DisplayObject::setRotation>},
    {"width", set<&DisplayObject::setWidth>},
    {"height", set<&DisplayObject::setHeight>},
    {"alpha", set<&DisplayObject::setAlpha>},
    {"visible", set<&DisplayObject::setVisible>},
    {"name", set<&DisplayObject::setName>},
    {"cacheAsBitmap", set<&DisplayObject::cacheAsBitmap>},
    {"mouseEnabled", set<&InteractiveObject::setMouseEnabled>},
    {"tabEnabled", set<&InteractiveObject::tabEnabled>},
    {"mouseChildren", set<&Sprite::setMouseChildren>},
    {"tabChildren", set<&Sprite::tabChildren>},
    {"buttonMode", set<&Sprite::buttonMode>},
    {"useHandCursor", set<&Sprite::useHandCursor>},
    {"enabled", set<&MovieClip::setEnabled>},
};

} // namespace

bool setNamedProperty(Object& object, std::string_view name, const Value& value) {
    for (const auto& [property, setter] : SETTERS)
        if (property == name && setter(object, value)) return true;

    const Value target(&object);
    if (target.get(name).isNull()) return false;
    target.set(name, value);
    return true;
}

} // namespace brax
