#pragma once

#include "zolt/model/State.hpp"
#include "zolt/ui/controls/BurnableCtrl.hpp"

namespace zolt {

class CubeOverlay;

/// A cube, which can be pushed, pulled, melted, turned to gas and, when it is flammable, burnt.
class CubeCtrl : public BurnableCtrl {
public:
    /// False while it comes out of a dispenser.
    bool canMove = true;
    /// To be set before `init`.
    bool isFlammable = false;
    /// The phase that it shows; only the phase-change dialog's preview makes it other than solid.
    std::string currentState = State::SOLID;
    /// Null on the early levels.
    Ref<CubeOverlay> cubeOverlayRef;
    Ref<brax::GuiControl> cubeArt;
    /// It is about to burn.
    brax::Action<> onIgnite;

    /// A solid cube that stands on the tile. It is not displayed yet.
    static Ref<CubeCtrl> create(TileCtrl& tile, bool flammable);
    /// Gives the art of a solid cube the look of its kind.
    static void showKind(const platform::MovieClip& solidArt, bool flammable);

    platform::MovieClip& artMount() const { return clip("artMount_mc"); }

    /// Makes it solid, in fresh art.
    void init();
    /// Plays the change from the phase that it shows to another.
    void previewState(const std::string& state);
    void addOverlay();
    /// Adds it to the layer, with its overlay.
    void showOn(platform::Sprite& layer);
    void setOverlayInput(bool enabled);
    /// Moves it and its overlay; the tiles' marks are the caller's business.
    void placeOn(TileCtrl& tile);

    void ignite() override;
    /// Frees its cell, and leaves the room's cubes. Its art stays on the display.
    void leaveGrid();

protected:
    void igniteSolidsOn(const TileCtrl& tile) override;

private:
    void mount(Ref<brax::GuiControl> art);

    /// Its art is that of a phase change, which cannot burn.
    bool mShowsPreview = false;
};

} // namespace zolt
