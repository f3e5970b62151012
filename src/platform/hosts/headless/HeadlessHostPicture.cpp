#include "platform/hosts/headless/HeadlessHost.hpp"

namespace platform {

Renderer& HeadlessHost::renderer() {
    if (!mRenderer) mRenderer = make<Renderer>();
    return *mRenderer;
}

const Bitmap& HeadlessHost::paint() {
    if (mWindow.width() != mWidth || mWindow.height() != mHeight) mWindow = Bitmap(mWidth, mHeight);
    renderer().render(runtime().stage(), mWindow.view());
    return mWindow;
}

void HeadlessHost::present() {
    if (onPresent) onPresent();
    // A renderer that paints each frame still has frames to show after a motion; it counts its paints.
    if (!onPresent || !mRenderer) return;
    if (const auto frames = mRenderer->framesUntilChange()) runtime().keepAwake();
}

Bitmap HeadlessHost::screenshot() const {
    return Renderer::snapshot(runtime().stage(), mWidth, mHeight);
}

} // namespace platform
