#pragma once

#include "brax/Base.hpp"
#include "brax/ui/IGuiControl.hpp"

namespace platform {
class Sound;
}

namespace brax {

/// A control that can be pressed, with a sound for the pointer's arrival and one for the click.
class IButton : public virtual IGuiControl {
public:
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual const Ref<platform::Sound>& overSound() const = 0;
    virtual void setOverSound(Ref<platform::Sound> sound) = 0;
    virtual const Ref<platform::Sound>& clickSound() const = 0;
    virtual void setClickSound(Ref<platform::Sound> sound) = 0;
};

} // namespace brax
