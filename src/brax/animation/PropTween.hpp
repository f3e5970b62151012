#pragma once

#include <map>

#include "brax/animation/ValueTween.hpp"

namespace brax {

class UpdateList;

/// A tween that writes each value into a named property of its target, such as a clip's "x". It does not keep
/// the target alive.
class PropTween : public ValueTween {
public:
    struct Spec {
        double begin = 0;
        double finish = 1;
        Ease easeFunc;
    };

    PropTween(const Ref<Object>& obj, std::string prop, double begin, double finish, double duration,
              Ease ease = {}, bool looping = false);

    /// One tween for each named property; updating the list updates them all.
    static Ref<UpdateList> buildTweens(const Ref<Object>& obj, const std::map<std::string, Spec>& specs,
                                       double duration, bool looping = false);

    Ref<Object> obj() const { return mObj.lock(); }

    void dispose() override;
    std::string toString() const override;

protected:
    void setValue(double value) override;

private:
    Weak<Object> mObj;
    std::string mProp;
};

} // namespace brax
