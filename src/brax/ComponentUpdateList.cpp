#include "brax/ComponentUpdateList.hpp"

#include "brax/IDrawableGameComponent.hpp"
#include "brax/sim/Clock.hpp"

namespace brax {

void ComponentUpdateList::update(TimeSpan& dt) {
    runPass([&](IUpdateable& member) {
        if (static_cast<IGameComponent&>(member).enabled())
            member.update(dt);
        else
            Clock::needNoUpdate();
    });
}

void ComponentUpdateList::draw() {
    // The live sequence, ended members and all: `count` leaves those out.
    for (std::size_t i = 0; i < iterator().size(); ++i) {
        auto* drawable = iterator()[i].as<IDrawableGameComponent>();
        if (drawable && drawable->enabled()) drawable->draw();
    }
}

} // namespace brax
