#pragma once

namespace platform {
class MovieClip;
}

namespace brax {

/// A control that is shown by a clip.
class IGuiControl {
public:
    virtual ~IGuiControl() = default;

    virtual platform::MovieClip& display() = 0;
};

} // namespace brax
