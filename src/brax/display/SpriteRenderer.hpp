#pragma once

#include "brax/Base.hpp"
#include "brax/display/DynamicSprite.hpp"
#include "brax/object/IDisposable.hpp"

namespace brax {

/// Immediate drawing on the retained tree: each frame names what is to be seen, and `present` changes
/// the container only where that differs from the frame before.
///
/// A frame is `clear`, any number of batches (`begin`, `render`..., `end`), then `present`.
class SpriteRenderer : public IDisposable {
public:
    const Ref<DynamicSprite>& display() const { return mDisplay; }

    void clear();
    /// In a sorted batch a greater depth lies further back; otherwise the order of rendering holds.
    void begin(bool sort = true);
    /// An object that is rendered twice in a frame takes the earlier place.
    void render(Ref<platform::DisplayObject> object, double depth = 0);
    void end();
    void present();

    void dispose() override;

private:
    Ref<DynamicSprite> mDisplay = make<DynamicSprite>();
    unsigned mIndex = 0;
    bool mBegun = false;
    bool mSort = false;
    std::vector<Ref<platform::DisplayObject>> mRendering;
    std::vector<Ref<platform::DisplayObject>> mToAdd;
};

} // namespace brax
