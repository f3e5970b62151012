#pragma once

#include "brax/ui/GuiControl.hpp"
#include "brax/ui/controls/ButtonState.hpp"
#include "brax/ui/controls/IButton.hpp"
#include "platform/audio/SoundTransform.hpp"
#include "platform/input/MouseEvent.hpp"

namespace brax {

/// A push button whose art has the labels "up", "over", "down" and "disabled"; a missing one is skipped.
/// Listen for `MouseEvent::CLICK` on it.
class Button : public GuiControl, public IButton {
public:
    /// When set, it replaces the `soundTransform` of every button.
    static inline std::optional<platform::SoundTransform> sSoundTransform;

    const Ref<platform::Sound>& overSound() const override { return mOverSound; }
    void setOverSound(Ref<platform::Sound> sound) override { mOverSound = std::move(sound); }
    const Ref<platform::Sound>& clickSound() const override { return mClickSound; }
    void setClickSound(Ref<platform::Sound> sound) override { mClickSound = std::move(sound); }

    bool enabled() const override { return GuiControl::enabled(); }
    void setEnabled(bool enabled) override;

    /// An animation that already runs under the label is not started again.
    void playFrom(Frame frame) override;
    void stopAt(Frame frame) override;

protected:
    void setUp() override;

    virtual void up();
    virtual void down();
    virtual void over();
    virtual void out();

    virtual void clickListener();
    virtual void upListener();
    virtual void downListener();
    virtual void overListener();
    virtual void outListener();

    /// Notes that the pointer is over the button, with the over sound if it has just arrived.
    void enter(const platform::SoundTransform& transform);

    ButtonState mState = ButtonState::UP;
    ButtonSecondaryState mSecondaryState = ButtonSecondaryState::NONE;

private:
    Ref<platform::Sound> mOverSound;
    Ref<platform::Sound> mClickSound;
    /// The stage on which the release of the present press is awaited.
    Weak<platform::Stage> mStage;
};

} // namespace brax
