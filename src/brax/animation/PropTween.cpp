/*
 * Carries the eased numbers of its base class into a named property of an object that it holds
 * weakly. The base's `setTime` computes each value and hands it to the virtual `setValue`, which
 * stores it and then writes it to the target. Construction writes nothing, so the property keeps
 * its old value until the first update or `setTime`.
 */
#include "brax/animation/PropTween.hpp"

#include <fmt/format.h>

#include "brax/display/DisplayProperties.hpp"
#include "brax/sim/UpdateList.hpp"
#include "platform/data/Value.hpp"

namespace brax {

PropTween::PropTween(const Ref<Object>& obj, std::string prop, double begin, double finish, double duration,
                     Ease ease, bool looping)
    : ValueTween(begin, finish, duration, std::move(ease), looping), mObj(obj), mProp(std::move(prop)) {}

Ref<UpdateList> PropTween::buildTweens(const Ref<Object>& obj, const std::map<std::string, Spec>& specs,
                                       double duration, bool looping) {
    auto tweens = make<UpdateList>();
    for (const auto& [prop, spec] : specs)
        tweens->add(make<PropTween>(obj, prop, spec.begin, spec.finish, duration, spec.easeFunc, looping));
    return tweens;
}

void PropTween::setValue(double value) {
    ValueTween::setValue(value);
    const auto target = obj();
    // A name that `setNamedProperty` does not take is set through the dynamic `Value` instead.
    // Once the target is gone the tween runs on and writes nowhere.
    if (target && !setNamedProperty(*target, mProp, value)) Value(target).set(mProp, value);
}

void PropTween::dispose() {
    ValueTween::dispose();
    mObj.reset();
}

std::string PropTween::toString() const {
    return fmt::format("Tween {}: {} / {}, time: {} / {} sec]",
                       isPlaying() ? "Playing [ value" : "Stopped [ pos", fixed(value()),
                       Value(finish()).toString(), fixed(time()), fixed(duration()));
}

} // namespace brax
