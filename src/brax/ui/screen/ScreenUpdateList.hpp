#pragma once

#include "brax/sim/UpdateList.hpp"

namespace brax {

/// The screens from back to front. Its pass hands focus and occlusion from the front one backwards.
class ScreenUpdateList final : public UpdateList {
public:
    void update(TimeSpan& dt) override;
};

} // namespace brax
