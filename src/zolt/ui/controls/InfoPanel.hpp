#pragma once

#include "brax/actions/Action.hpp"
#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// The explanation behind a dialog's help button. It is in the display tree only while it shows.
class InfoPanel : public brax::GuiControl {
public:
    enum class Topic { PHASE, FLAME };

    brax::Action<> onBack;
    /// The replay-tutorial button, which only the flame topic has.
    brax::Action<> onReplay;
    /// It has closed and left the display.
    brax::Action<> onOff;

    void setTopic(Topic topic);

    /// Whether it is open or opening.
    bool isOpen() const { return mIsOpen; }
    /// Shows it on top of the layer and starts its voice-over.
    void open(platform::Sprite& layer);
    void close();
    void closeAtOnce();

protected:
    void setUp() override;

private:
    void leave();

    Topic mTopic = Topic::PHASE;
    bool mIsOpen = false;
};

} // namespace zolt
