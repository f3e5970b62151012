#pragma once

#include "zolt/controllers/playerMovement/PlayerMovement.hpp"

namespace zolt {

class KeyboardMovement;

/// Walks the avatar towards a pressed tile of its row or column, for as long as the button is held. It takes
/// presses from the moment it is made.
class MouseMovement : public PlayerMovement {
public:
    MouseMovement(Ref<TileList> tiles, Ref<AvatarCtrl> avatar, const CubeList& cubes,
                  const KeyboardMovement& keyboard)
        : PlayerMovement(std::move(avatar), cubes), mTiles(std::move(tiles)), mKeyboard(&keyboard) {}

    /// Presses are ignored while the partner is in use.
    void init(const KeyboardMovement& keyboard) { mKeyboard = &keyboard; }
    void destroy() { pause(); }
    void pause() override;
    void resume() override;

    /// Whether it walks.
    bool isInUse() const { return walkTween != nullptr; }

    /// What is left of the run, in walking order.
    brax::List<TileCtrl*> tilesToTravel;

protected:
    void setUp() override;
    void continueRun() override;
    void resetWalkTween() override;

private:
    void listen();
    void onTileDown(const TileCtrl& targetTile);
    void onTileUp() { mUpHappened = true; }
    void findTravelTilesBetween(const TileCtrl& targetTile);
    void takeNextStep();

    Ref<TileList> mTiles;
    const KeyboardMovement* mKeyboard;
    bool mUpHappened = true;
};

} // namespace zolt
