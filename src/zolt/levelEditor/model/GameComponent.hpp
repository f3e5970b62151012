#pragma once

#include "brax/struct/List.hpp"
#include "platform/display/MovieClip.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class BaseGridTile;

/// One thing that stands on the editor's grid. Its tool's list and its cell share it.
struct GameComponent {
    GameComponent(std::string id, BaseGridTile* parentTile, int layerNum, Ref<platform::MovieClip> art,
                  std::string type)
        : id(std::move(id)),
          parentTile(parentTile),
          layerNum(layerNum),
          art(std::move(art)),
          type(std::move(type)) {}

    /// Its entry, exactly as it will be saved.
    std::string id;
    BaseGridTile* parentTile;
    int layerNum;
    Ref<platform::MovieClip> art;
    /// One of the `ComponentTypes`.
    std::string type;
    /// The puddle of a liquid cell.
    std::string puddleId;
    /// The swatch of a switch or a burner.
    int colorIDX = 0;
};

using Components = brax::List<Ref<GameComponent>>;

} // namespace zolt
