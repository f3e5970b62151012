#pragma once

#include "platform/display/Stage.hpp"
#include "ws/Base.hpp"

namespace platform {
class TextField;
}

namespace ws {

/// A black strip with one line of white text, across the stage at three quarters of its height.
class StatusBar : public platform::Sprite {
public:
    /// Puts the strip on top of everything.
    void show(platform::Stage& stage, const std::string& text);
    const std::string& text() const;

protected:
    void setUp() override;

private:
    void layOut();

    Ref<platform::DisplayObject> mStrip;
    Ref<platform::TextField> mLine;
};

} // namespace ws
