#pragma once

#include "brax/ui/controls/Button.hpp"

namespace brax {

/// A button that is on or off. Its labels carry the value: "up#0", "over#1" and so on.
class ToggleButton : public Button {
public:
    static constexpr platform::EventType<platform::Event> TOGGLE{"toggle"};
    /// Follows a `TOGGLE` that turned it on.
    static constexpr platform::EventType<platform::Event> TOGGLE_ON{"toggle_on"};
    /// A click on a button that is on and may not be clicked off.
    static constexpr platform::EventType<platform::Event> RESELECT_ON{"reselect_on"};

    /// Whether a click may also turn it off.
    bool autoToggleOff = true;
    /// Whether a click toggles it at all.
    void setAutoToggle(bool autoToggle) { mAutoToggle = autoToggle; }

    bool isOn() const { return mToggleState; }
    /// A change raises the events, even while it is disabled.
    void setIsOn(bool on);
    void setEnabled(bool enabled) override;

protected:
    void up() override;
    void down() override;
    void over() override;
    void out() override;
    void clickListener() override;
    virtual void toggle();

private:
    void show(const std::string& state);

    bool mToggleState = false;
    bool mAutoToggle = true;
};

} // namespace brax
