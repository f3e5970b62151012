#pragma once

#include "brax/sim/UpdateList.hpp"

namespace brax {

/// The game's components. Only the enabled ones are updated, last first, and drawn, first first.
class ComponentUpdateList final : public UpdateList {
public:
    void update(TimeSpan& dt) override;
    void draw();
};

} // namespace brax
