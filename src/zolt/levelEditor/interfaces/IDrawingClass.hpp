#pragma once

#include "zolt/levelEditor/model/GameComponent.hpp"

namespace zolt {

/// A tool of the editor. It answers to the pointer only while it is active.
class IDrawingClass {
public:
    virtual ~IDrawingClass() = default;

    /// Safe on a tool that is not active.
    virtual void deactivate() = 0;
    virtual void activate() = 0;
    /// Its share of the level, in the order of saving. The file reader and the eraser change this very list.
    virtual Components& getConfirmedList() = 0;
};

} // namespace zolt
