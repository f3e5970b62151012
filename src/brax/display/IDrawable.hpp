#pragma once

namespace brax {

/// Something that draws itself.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    virtual void draw() = 0;
};

} // namespace brax
