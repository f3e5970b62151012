#include "brax/ComponentUpdateList.hpp"

#include "brax/IDrawableGameComponent.hpp"

namespace brax {

void ComponentUpdateList::update(TimeSpan& dt) {
    runPass([&](IUpdateable& member) {
        if (static_cast<IGameComponent&>(member).enabled()) member.update(dt);
    });
}

void ComponentUpdateList::draw() {
    for (std::size_t i = 0; i < count(); ++i) {
        auto* drawable = iterator()[i].as<IDrawableGameComponent>();
        if (drawable && drawable->enabled()) drawable->draw();
    }
}

} // namespace brax
