#pragma once

#include "zolt/ui/controls/DispenserOverlay.hpp"

namespace zolt {

class CubeCtrl;
class TileCtrl;

/// Hands out a limited number of cubes onto its own cell, while the avatar stands next to it.
class CubeDispenserCtrl : public brax::GuiControl {
public:
    int maxCubes = 0;
    int numCubesLeft = 0;
    TileCtrl* parentTile = nullptr;
    /// It offers its button.
    bool activated = false;

    DispenserOverlay& overlay() const { return child<DispenserOverlay>("art_mc.overlay_mc"); }

    /// Fills it with that many cubes, and shows the number.
    void stock(int count);
    /// Activates it when an avatar on that tile can reach it, and deactivates it otherwise.
    void followAvatar(const TileCtrl& avatarTile);
    /// Whether an avatar on that tile can reach it: beside it, or across an open corner.
    bool isInReachOf(const TileCtrl& avatarTile) const;
    // Neither does anything once it is empty.
    void activate();
    void deactivate();

    /// Whether it has a cube left, and room for it.
    bool canDispense() const;
    /// `kind` is one of the two cubes of `ComponentTypes`. The cube counts for every rule at once, but shows
    /// and can be moved only when it has come out.
    void dispenseCube(std::string_view kind);
    bool isDispensing() const { return mNewCube != nullptr; }

    void update(brax::TimeSpan& dt) override;

protected:
    void setUp() override;

private:
    brax::GuiControl& art() const { return child<brax::GuiControl>("art_mc"); }
    platform::MovieClip& mount() const { return art().clip("mount_mc"); }
    void showIdle();
    void makeCube(bool flammable);
    void releaseCube();
    void onDispensed();

    Ref<CubeCtrl> mNewCube;
};

} // namespace zolt
