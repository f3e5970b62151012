#pragma once

#include "brax/ui/GuiControl.hpp"
#include "brax/ui/screen/Screen.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// A screen that shows one piece of art.
class ArtScreen : public brax::Screen {
public:
    /// Null until the content is loaded.
    const Ref<brax::GuiControl>& content() const { return mContent; }

    void loadContent() override;
    void update(brax::TimeSpan& dt) override;
    void render(brax::SpriteRenderer& renderer) override;

protected:
    explicit ArtScreen(std::string contentId) : mContentId(std::move(contentId)) {}

    /// Makes the art's `muteBtog_mc` show and switch the game's muting.
    void wireMuteToggle();
    /// Puts the next screen in front and exits. The art takes no more clicks meanwhile.
    void leaveFor(const Ref<brax::Screen>& next);

private:
    std::string mContentId;
    Ref<brax::GuiControl> mContent;
};

} // namespace zolt
